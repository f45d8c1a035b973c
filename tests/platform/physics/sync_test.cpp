// What Bullet is given between steps: a velocity access brings its own body
// over at once, and a cast sees every change made since the last step or
// cast, wherever in the frame it was made.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <utility>

#include "physics_fixture.h"
#include "platform/layers.h"

namespace {

using namespace physics_testing;
using platform::Ray;
using platform::RaycastHit;
using platform::Physics::BoxCast;
using platform::Physics::Raycast;

// One frame of exactly one fixed step, s.
constexpr double kOneStep = 0.02;

// Starts driving from its Update as a vehicle does: onto the moving layer,
// dynamic, then its speed, all in the same frame.
class StartDriving : public platform::Component {
 public:
  Vec3 velocity{0, 0, 2};
  bool go = false;
  void Update() override {
    if (!go) return;
    go = false;
    gameObject().layer = physics_testing::Layers::kMovingCars;
    auto* rb = GetComponent<Rigidbody>();
    rb->setKinematic(false);
    rb->setVelocity(velocity);
  }
};

// Runs `hook` once from its Update (on an object made before the car, so
// it runs first in the frame).
class EarlierInTheFrame : public platform::Component {
 public:
  std::function<void()> hook;
  void Update() override {
    if (hook) std::exchange(hook, nullptr)();
  }
};

struct TurnDynamicCase {
  const char* name;
  // Something else done in the same frame, before the switch.
  std::function<void(PhysicsScene&)> alsoThisFrame;
  friend void PrintTo(const TurnDynamicCase& c, std::ostream* os) { *os << c.name; }
};

class TurnDynamic : public ::testing::TestWithParam<TurnDynamicCase> {};

TEST_P(TurnDynamic, AVelocitySetOnTheFrameTheBodyTurnsDynamicIsKept) {
  PhysicsScene s;
  auto* earlier = s.world.CreateObject("earlier")->AddComponent<EarlierInTheFrame>();
  GameObject* car = s.bodyBox("car", {0, 0, 0}, {1, 1, 2}, true, Layers::kCars);
  BodyOf(car)->useGravity = false;
  auto* driver = car->AddComponent<StartDriving>();
  GameObject* other = s.bodyBox("other", {5, 0, 0}, {1, 1, 1}, true);
  BodyOf(other)->useGravity = false;
  s.world.RunFrame(kOneStep);
  const TurnDynamicCase& c = GetParam();
  earlier->hook = [&s, &c] { c.alsoThisFrame(s); };
  driver->go = true;
  // The step comes first in a frame: Update switches and sets the speed ...
  s.world.RunFrame(kOneStep);
  EXPECT_EQ(car->transform().position(), Vec3(0));
  // ... and the next step drives on it.
  s.world.RunFrame(kOneStep);
  EXPECT_NEAR(car->transform().position().z, 2.0f * 0.02f, 1e-5f);
  EXPECT_NEAR(BodyOf(car)->velocity().z, 2.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnDynamic,
                         ::testing::Values(TurnDynamicCase{"Alone", [](PhysicsScene&) {}},
                                           TurnDynamicCase{"AfterAnotherBodysSpeedWasSet",
                                                           [](PhysicsScene& s) {
                                                             GameObject* other =
                                                                 s.world.Find("other");
                                                             BodyOf(other)->setKinematic(false);
                                                             BodyOf(other)->setVelocity({0, 1, 0});
                                                           }},
                                           TurnDynamicCase{"WithAColliderMadeThisFrame",
                                                           [](PhysicsScene& s) {
                                                             s.staticBox("fresh", {-5, 0, 0});
                                                           }},
                                           TurnDynamicCase{
                                               "AfterACast",
                                               [](PhysicsScene& s) {
                                                 RaycastHit hit;
                                                 Raycast(s.world, Ray{{0, 5, 0}, {0, -1, 0}}, hit);
                                               }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BodySync, ASpeedSetOnOneBodyLeavesTheOthersToTheStep) {
  PhysicsScene s;
  GameObject* car = s.bodyBox("car", {0, 0, 0});
  BodyOf(car)->useGravity = false;
  GameObject* gate = s.bodyBox("gate", {3, 0, 0}, {1, 1, 1}, true);
  GameObject* wall = s.staticBox("wall", {-3, 0, 0});
  s.world.RunFrame(kOneStep);
  // Changed by hand before another body's speed is set: all of it counts at the step.
  gate->transform().localPosition = {3, 2, 0};
  BodyOf(gate)->setKinematic(false);
  BodyOf(gate)->useGravity = false;
  wall->transform().localScale = {1, 5, 1};
  BodyOf(car)->setVelocity({1, 0, 0});
  s.world.RunFrame(kOneStep);
  EXPECT_NEAR(car->transform().position().x, 0.02f, 1e-5f);
  EXPECT_EQ(gate->transform().position(), Vec3(3, 2, 0));
  EXPECT_EQ(BodyOf(gate)->velocity(), Vec3(0));
  RaycastHit hit;
  ASSERT_TRUE(Raycast(s.world, Ray{{-3, 10, 0}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.gameObject(), wall);
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

// A static box "box" at (0, 0, 5) under "holder" at the origin, and an empty
// object "elsewhere" at (3, 0, 0); each change brings the box onto the line
// x = 3, where a ray and a sweep along +z then find its face at z = 4.5.
struct CastChangeCase {
  const char* name;
  std::function<void(GameObject& box, GameObject& holder, GameObject& elsewhere)> change;
  friend void PrintTo(const CastChangeCase& c, std::ostream* os) { *os << c.name; }
};

class CastsAfterAChange : public ::testing::TestWithParam<CastChangeCase> {};

TEST_P(CastsAfterAChange, SeeItWithoutAStepBetween) {
  PhysicsScene s;
  GameObject* holder = s.world.CreateObject("holder");
  GameObject* elsewhere = s.world.CreateObject("elsewhere");
  elsewhere->transform().localPosition = {3, 0, 0};
  GameObject* box = s.staticBox("box", {0, 0, 5});
  box->SetParent(holder, false);
  s.world.RunFrame(kOneStep);
  RaycastHit hit;
  const Ray along{{3, 0, 0}, {0, 0, 1}};
  ASSERT_FALSE(Raycast(s.world, along, hit));

  GetParam().change(*box, *holder, *elsewhere);
  ASSERT_TRUE(
      BoxCast(s.world, {3, 0, 0}, {0.1f, 0.1f, 0.1f}, {0, 0, 1}, hit, platform::IdentityQuat()));
  EXPECT_EQ(hit.gameObject(), box);
  EXPECT_NEAR(hit.distance, 4.4f, 2e-3f);
  ASSERT_TRUE(Raycast(s.world, along, hit));
  EXPECT_EQ(hit.gameObject(), box);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CastsAfterAChange,
    ::testing::Values(CastChangeCase{"MovedItself",
                                     [](GameObject& box, GameObject&, GameObject&) {
                                       box.transform().localPosition.x = 3;
                                     }},
                      CastChangeCase{"ItsParentMoved",
                                     [](GameObject&, GameObject& holder, GameObject&) {
                                       holder.transform().localPosition.x = 3;
                                     }},
                      CastChangeCase{"ItsParentScaled",
                                     [](GameObject&, GameObject& holder, GameObject&) {
                                       holder.transform().localScale = {7, 1, 1};
                                     }},
                      CastChangeCase{"ItsParentTurned",
                                     [](GameObject&, GameObject& holder, GameObject&) {
                                       // Half a turn about y brings the box 5 m behind the holder.
                                       holder.transform().localRotation =
                                           glm::angleAxis(platform::kPi, Vec3(0, 1, 0));
                                       holder.transform().localPosition = {3, 0, 10};
                                     }},
                      CastChangeCase{"Resized",
                                     [](GameObject& box, GameObject&, GameObject&) {
                                       ColliderOf(&box)->size = {7, 1, 1};
                                     }},
                      CastChangeCase{"Recentred",
                                     [](GameObject& box, GameObject&, GameObject&) {
                                       ColliderOf(&box)->center = {3, 0, 0};
                                     }},
                      CastChangeCase{"Reparented",
                                     [](GameObject& box, GameObject&, GameObject& elsewhere) {
                                       box.SetParent(&elsewhere, false);
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Stops and moves its object back 0.35 m when it hits something, as a
// vehicle does (the move comes after the speed, so no velocity access
// brings it over).
class BackOff : public platform::Component {
 public:
  bool hit = false;
  void OnCollisionEnter(const platform::Collision&) override {
    hit = true;
    GetComponent<Rigidbody>()->setVelocity({0, 0, 0});
    transform().localPosition.z -= 0.35f;
  }
};

TEST(CastSync, SeesABodyMovedInsideAContactReport) {
  PhysicsScene s;
  s.staticBox("wall", {0, 0, 3}, {4, 4, 1});
  GameObject* car = s.bodyBox("car", {0, 0, 0});
  BodyOf(car)->useGravity = false;
  BodyOf(car)->setVelocity({0, 0, 5});
  auto* backOff = car->AddComponent<BackOff>();
  RaycastHit hit;
  const Ray fromBehind{{0, 0, -10}, {0, 0, 1}};
  for (int frame = 0; frame < 50 && !backOff->hit; ++frame) {
    s.world.RunFrame(kOneStep);
    // Where the scene has the car after every step and report.
    ASSERT_TRUE(Raycast(s.world, fromBehind, hit));
    EXPECT_NEAR(hit.distance, car->transform().position().z - 0.5f + 10, 1e-3f);
  }
  ASSERT_TRUE(backOff->hit);
  // Backed off from the wall's face at z = 2.5.
  EXPECT_LT(car->transform().position().z, 2.5f - 0.5f - 0.2f);
}

TEST(CastSync, SeesABodyWhereADynamicBodyAboveItCarriedIt) {
  PhysicsScene s;
  GameObject* carrier;
  GameObject* rider;
  {
    auto scope = s.world.construction();
    carrier = s.world.CreateObject("carrier");
    carrier->transform().localPosition = {0, 10, 0};
    rider = s.world.CreateObject("rider", carrier);
    rider->transform().localPosition = {0, 0, 5};
    // Made first, so it is written back first and then carried by the carrier.
    rider->AddComponent<Rigidbody>()->useGravity = false;
    rider->AddComponent<BoxCollider>();
    carrier->AddComponent<Rigidbody>();
    carrier->AddComponent<BoxCollider>();
  }
  RaycastHit hit;
  for (int frame = 0; frame < 30; ++frame) s.world.RunFrame(kOneStep);
  ASSERT_LT(carrier->transform().position().y, 9.0f);
  ASSERT_TRUE(Raycast(s.world, Ray{{0, 20, 5}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.gameObject(), rider);
  EXPECT_NEAR(hit.distance, 20 - (rider->transform().position().y + 0.5f), 1e-3f);
}

// A cast brings over only what its layers see: a box on another layer under
// the same moved parent must still be found where it is now by a later cast
// on its own layer, and by the step.
TEST(CastSync, ACastOnOneLayerLeavesNoStaleBoxOnAnotherUnderTheSameParent) {
  PhysicsScene s;
  GameObject* parent = s.world.CreateObject("parent");
  GameObject* wall = s.staticBox("wall", {-3, 0, 0}, {1, 1, 1}, Layers::kWalls);
  GameObject* passer = s.staticBox("passer", {3, 0, 0}, {1, 1, 1}, Layers::kPassing);
  wall->SetParent(parent);
  passer->SetParent(parent);
  s.world.RunFrame(kOneStep);
  const int wallsOnly = 1 << Layers::kWalls;
  const int passersOnly = 1 << Layers::kPassing;
  RaycastHit hit;
  for (int shift = 1; shift <= 3; ++shift) {
    SCOPED_TRACE(shift);
    parent->transform().localPosition = {0, 0, 10.0f * shift};
    const float z = 10.0f * shift;
    ASSERT_TRUE(Raycast(s.world, Ray{{-3, 10, z}, {0, -1, 0}}, hit, 100, wallsOnly));
    EXPECT_EQ(hit.gameObject(), wall);
    // The wall's cast brought the shared parent over; the passer still moved.
    ASSERT_TRUE(Raycast(s.world, Ray{{3, 10, z}, {0, -1, 0}}, hit, 100, passersOnly));
    EXPECT_EQ(hit.gameObject(), passer);
    EXPECT_FALSE(Raycast(s.world, Ray{{3, 10, z - 10}, {0, -1, 0}}, hit, 100, passersOnly))
        << "the passer is still found where it was";
    // Moved again, cast on the wall's layer, then a step: the step brings the passer.
    parent->transform().localPosition = {0, 0, 10.0f * shift + 5};
    ASSERT_TRUE(Raycast(s.world, Ray{{-3, 10, z + 5}, {0, -1, 0}}, hit, 100, wallsOnly));
    s.world.RunFrame(kOneStep);
    ASSERT_TRUE(Raycast(s.world, Ray{{3, 10, z + 5}, {0, -1, 0}}, hit, 100, passersOnly));
    EXPECT_EQ(hit.gameObject(), passer);
  }
}

TEST(CastSync, SeesATriggerOfAMovingBodyMadeSolidAfterTheStep) {
  PhysicsScene s;
  GameObject* car = s.bodyBox("car", {0, 10, 0});
  GameObject* sensor;
  {
    auto scope = s.world.construction();
    sensor = s.world.CreateObject("sensor", car);
    sensor->transform().localPosition = {0, 0, 3};
    auto* c = sensor->AddComponent<BoxCollider>();
    c->isTrigger = true;
  }
  for (int frame = 0; frame < 30; ++frame) s.world.RunFrame(kOneStep);
  RaycastHit hit;
  const Ray down{{0, 20, 3}, {0, -1, 0}};
  EXPECT_FALSE(Raycast(s.world, down, hit));
  ColliderOf(sensor)->isTrigger = false;
  ASSERT_TRUE(Raycast(s.world, down, hit));
  EXPECT_EQ(hit.gameObject(), sensor);
  EXPECT_NEAR(hit.distance, 20 - (sensor->transform().position().y + 0.5f), 1e-3f);
}

}  // namespace

// The collider's rigid body is looked up once and kept until a parent, a
// component list or an enabled flag changes anywhere in the world; each such
// change is seen at once, without a step in between.
TEST(Sync, TheAttachedBodyFollowsEveryChangeOfParentsAndComponents) {
  PhysicsScene s;
  GameObject* cart = s.bodyBox("cart", {0, 3, 0});
  GameObject* other = s.bodyBox("other", {5, 3, 0});
  GameObject* post = s.staticBox("post", {3, 3, 0});
  BoxCollider* collider = ColliderOf(post);
  s.run.step();
  struct Step {
    const char* what;
    std::function<void()> change;
    std::function<Rigidbody*()> expected;
  } steps[] = {
      {"static", [] {}, [] { return nullptr; }},
      {"under the cart", [&] { post->SetParent(cart); }, [&] { return BodyOf(cart); }},
      {"cart's body off", [&] { BodyOf(cart)->setEnabled(false); }, [] { return nullptr; }},
      {"cart's body on", [&] { BodyOf(cart)->setEnabled(true); }, [&] { return BodyOf(cart); }},
      {"a body of its own", [&] { post->AddComponent<Rigidbody>(); }, [&] { return BodyOf(post); }},
      {"its body gone",
       [&] {
         s.world.Destroy(BodyOf(post));
         s.run.step();
       },
       [&] { return BodyOf(cart); }},
      {"under the other", [&] { post->SetParent(other); }, [&] { return BodyOf(other); }},
      {"the other gone, the post out first",
       [&] {
         post->SetParent(nullptr);
         s.world.Destroy(other);
         s.run.step();
       },
       [] { return nullptr; }},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(collider->attachedRigidbody(), step.expected()) << step.what;
    EXPECT_EQ(collider->attachedRigidbody(), step.expected()) << step.what << ", asked again";
  }
}
