// Components that destroy, switch and change things from inside reports.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/layers.h"
#include "platform/physics/physics_world.h"

namespace {

using namespace physics_testing;
namespace C = platform::RigidbodyConstraints;

class SelfDestructOnHit : public platform::Component {
 public:
  void OnCollisionEnter(const platform::Collision&) override {
    ++hits;
    world().Destroy(&gameObject());
  }
  void OnCollisionStay(const platform::Collision&) override { ++stays; }
  int hits = 0;
  int stays = 0;
};

TEST(CallbackSafety, DestroyingAnObjectInsideItsOwnCollisionEnterIsSafe) {
  PhysicsScene s;
  GameObject* floor = s.staticBox("floor", {0, 0, 0}, {10, 1, 10});
  GameObject* box = s.bodyBox("box", {0, 1.01f, 0});
  auto* bomb = box->AddComponent<SelfDestructOnHit>();
  // A second component after it on the same object still hears the report.
  ReportLog* boxLog = s.log(box);
  ReportLog* floorLog = s.log(floor);
  platform::Ref<GameObject> handle(box);
  // One long frame: the hit comes in an early step, the object goes at the
  // frame's end, and later steps of the frame must cope meanwhile.
  s.world.RunFrame(0.16);
  EXPECT_FALSE(handle);
  EXPECT_EQ(floorLog->count("CollisionEnter:box"), 1);
  s.run.stepSeconds(0.5);
  EXPECT_EQ(floorLog->count("CollisionExit:box"), 0);  // the box is gone: no one to name
  EXPECT_EQ(platform::PhysicsWorld::find(s.world)->colliderCount(), 1u);
  (void)bomb;
  (void)boxLog;
}

// Reacts as a driving vehicle does to a barrier: stops, backs off, switches
// the barrier's collider off and moves it to another layer.
class BackOffOnHit : public platform::Component {
 public:
  void OnCollisionEnter(const platform::Collision& c) override {
    ++hits;
    auto* rb = GetComponent<Rigidbody>();
    rb->setKinematic(true);
    transform().localPosition.z -= 0.35f;
    gameObject().layer = physics_testing::Layers::kCars;
    if (auto* other = c.gameObject->GetComponent<BoxCollider>()) other->setEnabled(false);
    c.gameObject->layer = platform::Layers::kWater;
  }
  int hits = 0;
};

TEST(CallbackSafety, SwitchingBodiesCollidersAndLayersInsideAReportIsSafe) {
  PhysicsScene s;
  GameObject* barrier =
      s.staticBox("barrier", {0, 0, 3}, {2, 1, 0.5f}, physics_testing::Layers::kWalls);
  ReportLog* barrierLog = s.log(barrier);
  GameObject* car =
      s.bodyBox("car", {0, 0, 0}, {1, 1, 2}, false, physics_testing::Layers::kMovingCars);
  BodyOf(car)->setConstraints(C::FreezePositionX | C::FreezePositionY | C::FreezeRotation);
  auto* reaction = car->AddComponent<BackOffOnHit>();
  BodyOf(car)->setVelocity({0, 0, 1.1f});
  s.run.stepSeconds(3.0);
  ASSERT_EQ(reaction->hits, 1);
  // The barrier side still got the report of the step it was hit in.
  EXPECT_EQ(barrierLog->count("CollisionEnter:car"), 1);
  EXPECT_FALSE(ColliderOf(barrier)->enabled());
  EXPECT_TRUE(BodyOf(car)->isKinematic());
  // Front at the barrier's face (2.75) less the back-off.
  EXPECT_NEAR(car->transform().position().z + 1.0f, 2.75f - 0.35f, 0.05f);
  const Vec3 stopped = car->transform().position();
  s.run.stepSeconds(0.5);
  EXPECT_EQ(car->transform().position(), stopped);
}

// Deactivates both sides and removes its own body from inside a report.
class Vanish : public platform::Component {
 public:
  void OnTriggerEnter(platform::Collider& other) override {
    ++enters;
    other.gameObject().SetActive(false);
    if (auto* rb = GetComponent<Rigidbody>()) rb->setEnabled(false);
    world().Destroy(GetComponent<BoxCollider>());
    // Something new made from inside a report.
    GameObject* o = world().CreateObject("spawned");
    o->transform().localPosition = {0, 0, 0};
    o->AddComponent<BoxCollider>()->isTrigger = true;
  }
  int enters = 0;
};

TEST(CallbackSafety, DeactivatingRemovingAndCreatingInsideATriggerReportIsSafe) {
  PhysicsScene s;
  // Made first, the car's side hears the report first.
  GameObject* car = s.bodyBox("car", {0, 0, 0}, {1, 1, 1}, true);
  GameObject* zone = s.triggerBox("zone", {0, 0, 0}, {2, 2, 2});
  ReportLog* zoneLog = s.log(zone);
  auto* vanish = car->AddComponent<Vanish>();
  ReportLog* carLog = s.log(car);
  s.run.stepSeconds(1.0);
  EXPECT_EQ(vanish->enters, 1);
  EXPECT_FALSE(zone->activeSelf());
  // The zone went inactive before its side's turn: it heard nothing.
  EXPECT_TRUE(zoneLog->entries.empty());
  EXPECT_EQ(carLog->count("TriggerEnter:zone"), 1);
  EXPECT_EQ(platform::PhysicsWorld::find(s.world)->bodyCount(), 0u);
}

}  // namespace
