// Gravity, landing, the automatic-stepping switch and the world's lifetime.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/physics_world.h"

namespace {

using namespace physics_testing;
using platform::Physics::SetAutoSimulation;

// The expected values below are worked out with this step and this gravity. Nothing here hands
// them to the world, so they must agree with what the scene uses.
constexpr float kStep = 0.02f;
constexpr float kG = 9.81f;

TEST(Falling, DynamicBoxFallsUnderGravityOneStepAtATime) {
  PhysicsScene s;
  GameObject* box = s.bodyBox("box", {0, 10, 0});
  s.run.stepSeconds(0.3);
  const int n = s.steps();
  // The sum 1 + 2 + ... + 15 is 120, so the drop is 9.81 * 0.0004 * 120 = 0.471 m. The continuous
  // formula g * t² / 2 would give 0.441 m, far outside the tolerance, so the order of the update
  // matters here.
  ASSERT_EQ(n, 15);
  // Each step adds g * step to the speed, then moves by the new speed.
  const float fallen = kG * kStep * kStep * n * (n + 1) / 2.0f;
  EXPECT_NEAR(box->transform().position().y, 10.0f - fallen, 1e-3f);
  EXPECT_NEAR(BodyOf(box)->velocity().y, -kG * kStep * n, 1e-3f);
  EXPECT_FLOAT_EQ(box->transform().position().x, 0.0f);
}

TEST(Falling, LandsAndRestsOnAStaticFloor) {
  PhysicsScene s;
  s.staticBox("floor", {0, 0, 0}, {10, 1, 10});
  GameObject* box = s.bodyBox("box", {0, 3, 0});
  // The 2 m drop takes about 0.64 s, which leaves more than a second to settle.
  s.run.stepSeconds(2.0);
  // Floor top at 0.5 m, box half-height 0.5 m.
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.02f);
  EXPECT_NEAR(glm::length(BodyOf(box)->velocity()), 0.0f, 0.05f);
  // A second look after another second catches a box that slowly sinks or creeps up.
  s.run.stepSeconds(1.0);
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.02f);
}

TEST(Falling, BodyUnderAParentIsWrittenBackInWorldSpace) {
  PhysicsScene s;
  s.staticBox("floor", {0, 0, 0}, {10, 1, 10});
  GameObject* holder = s.world.CreateObject("holder");
  holder->transform().localPosition = {2, 1, 0};
  holder->transform().setEulerAngles({0, 90, 0});
  GameObject* box = s.bodyBox("box", {0, 0, 0});
  box->SetParent(holder, false);
  // The holder's turn is about the vertical, so this offset puts the box at (2, 4, 0) in the
  // world. It falls 3 m to world height 1, which is local height 1 - 1 = 0.
  box->transform().localPosition = {0, 3, 0};
  s.run.stepSeconds(2.0);
  EXPECT_NEAR(box->transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.02f);
  // The parent does not move; the local pose carries the fall.
  EXPECT_EQ(holder->transform().localPosition, Vec3(2, 1, 0));
  EXPECT_NEAR(box->transform().localPosition.y, 0.0f, 0.02f);
}

TEST(Falling, BodyWithoutGravityOrUnderZeroGravityFloats) {
  PhysicsScene s;
  GameObject* floating = s.bodyBox("floating", {0, 5, 0});
  BodyOf(floating)->useGravity = false;
  GameObject* falling = s.bodyBox("falling", {5, 5, 0});
  s.run.stepSeconds(0.5);
  // Exact on purpose: with no force and no speed the pose must not drift at all.
  EXPECT_EQ(floating->transform().position(), Vec3(0, 5, 0));
  EXPECT_LT(falling->transform().position().y, 4.0f);

  platform::Physics::SetGravity(s.world, {0, 0, 0});
  EXPECT_EQ(platform::Physics::Gravity(s.world), Vec3(0, 0, 0));
  // Speed and place are sampled before the second run. At nearly 4.9 m/s one step covers about 0.1
  // m, so a single step too many or too few breaks the 0.02 m tolerance below.
  const Vec3 v = BodyOf(falling)->velocity();
  const Vec3 p = falling->transform().position();
  s.run.stepSeconds(0.5);
  // Without gravity it keeps the speed it had.
  EXPECT_NEAR(glm::length(BodyOf(falling)->velocity() - v), 0.0f, 1e-4f);
  EXPECT_NEAR(falling->transform().position().y, p.y + v.y * 0.5f, 0.02f);
}

TEST(Falling, WithAutoSimulationOffBodiesStandStillAndNothingIsReported) {
  PhysicsScene s;
  GameObject* floor = s.staticBox("floor", {0, 0, 0}, {10, 1, 10});
  // The box starts 0.2 m above the floor and would land within about 0.2 s, so a second of
  // stillness can only come from the switch.
  GameObject* box = s.bodyBox("box", {0, 1.2f, 0});
  ReportLog* log = s.log(floor);
  SetAutoSimulation(s.world, false);
  EXPECT_FALSE(platform::Physics::AutoSimulation(s.world));
  s.run.stepSeconds(1.0);
  EXPECT_EQ(box->transform().position(), Vec3(0, 1.2f, 0));
  EXPECT_EQ(BodyOf(box)->velocity(), Vec3(0));
  EXPECT_TRUE(log->entries.empty());

  SetAutoSimulation(s.world, true);
  s.run.stepSeconds(0.5);
  EXPECT_LT(box->transform().position().y, 1.05f);
  EXPECT_EQ(log->count("CollisionEnter:box"), 1);
}

TEST(PhysicsWorldLifetime, IsMadeOnFirstUseAndOutlivesTheBodiesOfItsWorld) {
  // Held by pointer so that the test can destroy the scene at a chosen point, with reset() at the
  // end.
  auto s = std::make_unique<PhysicsScene>();
  // Has to come before the first collider is added; find() only looks and must not create the
  // physics world.
  EXPECT_EQ(platform::PhysicsWorld::find(s->world), nullptr);
  s->staticBox("floor", {0, 0, 0}, {10, 1, 10});
  for (int i = 0; i < 5; ++i) s->bodyBox("box" + std::to_string(i), {0, 1.0f + i, 0});
  platform::PhysicsWorld* physics = platform::PhysicsWorld::find(s->world);
  ASSERT_NE(physics, nullptr);
  EXPECT_EQ(&platform::PhysicsWorld::of(s->world), physics);
  // The floor counts as a collider but not as a body: six colliders here, five bodies below.
  EXPECT_EQ(physics->colliderCount(), 6u);
  s->run.stepSeconds(0.5);
  EXPECT_EQ(physics->bodyCount(), 5u);
  // The world removes every component (bodies leave Bullet) before its
  // shared objects, the physics world among them, go.
  s.reset();
}

TEST(PhysicsWorldLifetime, SceneLoadRemovesBodiesAndTheNextSceneSimulates) {
  PhysicsScene s;
  s.world.scenes().registerScene("pit", [](platform::World& w) {
    GameObject* floor = w.CreateObject("floor");
    floor->AddComponent<BoxCollider>()->size = {10, 1, 10};
    GameObject* box = w.CreateObject("box");
    box->transform().localPosition = {0, 3, 0};
    box->AddComponent<BoxCollider>();
    box->AddComponent<Rigidbody>();
  });
  s.world.scenes().LoadScene("pit");
  s.run.stepSeconds(1.0);
  // Loads the scene again over its own running copy. Leftovers of the first load would show as 4
  // colliders and 2 bodies.
  s.world.scenes().LoadScene("pit");
  s.run.step();
  platform::PhysicsWorld* physics = platform::PhysicsWorld::find(s.world);
  ASSERT_NE(physics, nullptr);
  EXPECT_EQ(physics->colliderCount(), 2u);
  EXPECT_EQ(physics->bodyCount(), 1u);
  s.run.stepSeconds(2.0);
  EXPECT_NEAR(s.world.Find("box")->transform().position().y, 1.0f, 0.02f);
}

}  // namespace
