// Trigger volumes: enter, stay and exit reports from exact overlaps.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "physics_fixture.h"

namespace {

using namespace physics_testing;
using Strings = std::vector<std::string>;

// Moves its (kinematic) object by a fixed step every frame, as a tween or a
// route does; remembers where the object was at each fixed step.
class Mover : public platform::Component {
 public:
  Vec3 perFrame{0, 0, 0};
  void Update() override { transform().localPosition += perFrame; }
};

// Records the object's x position whenever a trigger report comes in.
class EnterWitness : public platform::Component {
 public:
  void OnTriggerEnter(platform::Collider&) override { enterX = transform().position().x; }
  void OnTriggerExit(platform::Collider&) override { exitX = transform().position().x; }
  float enterX = NAN;
  float exitX = NAN;
};

TEST(Triggers, KinematicBodyMovedByCodeEntersStaysAndLeavesAStaticZone) {
  PhysicsScene s;
  GameObject* zone = s.triggerBox("zone", {5, 0, 0}, {2, 2, 2});
  GameObject* car = s.bodyBox("car", {0, 0, 0}, {1, 1, 1}, true);
  car->AddComponent<Mover>()->perFrame = {0.05f, 0, 0};
  ReportLog* carLog = s.log(car);
  ReportLog* zoneLog = s.log(zone);
  s.run.stepSeconds(4.0);
  EXPECT_EQ(carLog->phases(),
            (Strings{"TriggerEnter:zone", "TriggerStay:zone", "TriggerExit:zone"}));
  EXPECT_EQ(zoneLog->phases(), (Strings{"TriggerEnter:car", "TriggerStay:car", "TriggerExit:car"}));
  EXPECT_EQ(carLog->count("TriggerEnter:zone"), 1);
  EXPECT_EQ(carLog->count("TriggerExit:zone"), 1);
  // A trigger never gives solid contact reports.
  for (const auto& e : carLog->entries) EXPECT_EQ(e.rfind("Collision", 0), std::string::npos);
}

TEST(Triggers, EnterAndExitFollowTheExactOverlapNotTheBoundingBoxes) {
  PhysicsScene s;
  // A diamond: turned 45 degrees, |x - 5| + |z| <= sqrt(2); its bounding box
  // reaches much further towards a car passing off-centre.
  GameObject* zone = s.triggerBox("zone", {5, 0, 0}, {2, 2, 2});
  zone->transform().setEulerAngles({0, 45, 0});
  // The car spans z 0.5 .. 1.5; its corner nearest the diamond is (x + 0.5, 0.5).
  GameObject* car = s.bodyBox("car", {0, 0, 1}, {1, 1, 1}, true);
  car->AddComponent<Mover>()->perFrame = {0.02f, 0, 0};
  auto* witness = car->AddComponent<EnterWitness>();
  s.run.stepSeconds(8.0);
  ASSERT_FALSE(std::isnan(witness->enterX));
  ASSERT_FALSE(std::isnan(witness->exitX));
  const float root2 = std::sqrt(2.0f);
  // In when the front corner crosses the diamond's edge (the bounding boxes
  // would meet 0.5 m earlier) ...
  EXPECT_GT(witness->enterX + 0.5f, 5.5f - root2 - 0.03f);
  EXPECT_LT(witness->enterX + 0.5f, 5.5f - root2 + 0.08f);
  // ... out when the back corner clears the far edge (0.5 m before the boxes part).
  EXPECT_GT(witness->exitX - 0.5f, 4.5f + root2 - 0.03f);
  EXPECT_LT(witness->exitX - 0.5f, 4.5f + root2 + 0.08f);
}

TEST(Triggers, ABodyDeepInsideALargeZoneKeepsStaying) {
  PhysicsScene s;
  GameObject* zone = s.triggerBox("zone", {0, 0, 0}, {20, 20, 20});
  GameObject* car = s.bodyBox("car", {0, 0, 0}, {1, 1, 1}, true);
  ReportLog* carLog = s.log(car);
  s.run.stepSeconds(1.0);
  EXPECT_EQ(carLog->phases(), (Strings{"TriggerEnter:zone", "TriggerStay:zone"}));
  EXPECT_EQ(carLog->count("TriggerStay:zone"), s.steps() - 1);
  (void)zone;
}

struct TriggerKindCase {
  const char* name;
  bool zoneOnBody;  // the trigger sits on a kinematic body
  bool otherBody;   // the other box has a rigid body
  bool otherKinematic;
  bool reported;
  // Failure messages name the case rather than dump its bytes.
  friend void PrintTo(const TriggerKindCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerKinds : public ::testing::TestWithParam<TriggerKindCase> {};

TEST_P(TriggerKinds, NeedARigidBodyOnOneSide) {
  const TriggerKindCase& c = GetParam();
  PhysicsScene s;
  platform::Physics::SetGravity(s.world, {0, 0, 0});
  GameObject* zone = c.zoneOnBody ? s.bodyBox("zone", {0, 0, 0}, {2, 2, 2}, true)
                                  : s.staticBox("zone", {0, 0, 0}, {2, 2, 2});
  ColliderOf(zone)->isTrigger = true;
  GameObject* other = c.otherBody ? s.bodyBox("other", {0.5f, 0, 0}, {1, 1, 1}, c.otherKinematic)
                                  : s.staticBox("other", {0.5f, 0, 0});
  ReportLog* log = s.log(other);
  s.run.step(3);
  EXPECT_EQ(log->count("TriggerEnter:zone"), c.reported ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, TriggerKinds,
    ::testing::Values(TriggerKindCase{"StaticZoneStaticBox", false, false, false, false},
                      TriggerKindCase{"StaticZoneKinematicBody", false, true, true, true},
                      TriggerKindCase{"StaticZoneDynamicBody", false, true, false, true},
                      TriggerKindCase{"KinematicZoneStaticBox", true, false, false, true},
                      TriggerKindCase{"KinematicZoneKinematicBody", true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, ColliderSwitchedOffWhileOverlappingGivesAnExitOnTheNextStep) {
  PhysicsScene s;
  GameObject* sensor = s.triggerBox("sensor", {0, 0, 0}, {2, 2, 2});
  GameObject* car = s.bodyBox("car", {0, 0, 0}, {1, 1, 1}, true);
  ReportLog* sensorLog = s.log(sensor);
  ReportLog* carLog = s.log(car);
  s.run.step(3);
  ASSERT_EQ(sensorLog->count("TriggerEnter:car"), 1);

  ColliderOf(car)->setEnabled(false);
  // Not at once: with the next step's reports.
  EXPECT_EQ(sensorLog->count("TriggerExit:car"), 0);
  s.world.RunFrame(0.02);
  EXPECT_EQ(sensorLog->count("TriggerExit:car"), 1);
  EXPECT_EQ(carLog->count("TriggerExit:sensor"), 1);
  s.run.step(3);
  EXPECT_EQ(sensorLog->phases().back(), "TriggerExit:car");

  // Switched on again: a new enter.
  ColliderOf(car)->setEnabled(true);
  s.run.step(2);
  EXPECT_EQ(sensorLog->count("TriggerEnter:car"), 2);
}

TEST(Triggers, DeactivatedObjectLeavesTheZoneForTheOtherSide) {
  PhysicsScene s;
  GameObject* sensor = s.triggerBox("sensor", {0, 0, 0}, {2, 2, 2});
  GameObject* car = s.bodyBox("car", {0, 0, 0}, {1, 1, 1}, true);
  ReportLog* sensorLog = s.log(sensor);
  ReportLog* carLog = s.log(car);
  s.run.step(3);
  car->SetActive(false);
  s.run.step(3);
  EXPECT_EQ(sensorLog->count("TriggerExit:car"), 1);
  // An inactive object hears nothing.
  EXPECT_EQ(carLog->count("TriggerExit:sensor"), 0);
}

TEST(Triggers, ATriggerOnABodyTravelsWithItAndMeetsStaticBoxes) {
  PhysicsScene s;
  GameObject* wall = s.staticBox("wall", {4, 0, 0});
  GameObject* car;
  {
    auto scope = s.world.construction();
    car = s.bodyBox("car", {0, 0, 0}, {1, 1, 1}, true);
    GameObject* bumper = s.world.CreateObject("bumper", car);
    bumper->transform().localPosition = {1, 0, 0};
    auto* c = bumper->AddComponent<BoxCollider>();
    c->isTrigger = true;
    c->size = {0.5f, 0.5f, 0.5f};
  }
  car->AddComponent<Mover>()->perFrame = {0.02f, 0, 0};
  ReportLog* wallLog = s.log(wall);
  ReportLog* carLog = s.log(car);
  s.run.runUntil([&] { return wallLog->count("TriggerEnter:bumper") > 0; }, 600);
  ASSERT_EQ(wallLog->count("TriggerEnter:bumper"), 1);
  // Bumper front (car x + 1.25) at the wall's face (3.5).
  EXPECT_NEAR(car->transform().position().x, 2.25f, 0.05f);
  // The body's object hears its trigger's reports.
  EXPECT_EQ(carLog->count("TriggerEnter:wall"), 1);
  // Its own solid box does not count against its trigger.
  for (const auto& e : carLog->entries) EXPECT_NE(e, "TriggerEnter:car");
}

TEST(Triggers, AColliderMadeATriggerAtRunTimeStopsBlockingAndReportsAsATrigger) {
  PhysicsScene s;
  GameObject* floor = s.staticBox("floor", {0, 0, 0}, {10, 1, 10});
  GameObject* box = s.bodyBox("box", {0, 1.0f, 0});
  ReportLog* boxLog = s.log(box);
  s.run.stepSeconds(0.5);
  ASSERT_EQ(boxLog->phases(), (Strings{"CollisionEnter:floor", "CollisionStay:floor"}));
  ColliderOf(floor)->isTrigger = true;
  s.run.stepSeconds(0.1);
  EXPECT_EQ(boxLog->phases(),
            (Strings{"CollisionEnter:floor", "CollisionStay:floor", "CollisionExit:floor",
                     "TriggerEnter:floor", "TriggerStay:floor"}));
  s.run.stepSeconds(1.0);
  EXPECT_LT(box->transform().position().y, -1.0f);
  EXPECT_EQ(boxLog->phases().back(), "TriggerExit:floor");
}

}  // namespace
