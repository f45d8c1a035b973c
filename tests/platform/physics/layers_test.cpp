// The layer collision matrix: ignored pairs neither touch nor report, and
// layer changes at run time count from the next step.
#include "platform/layers.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace {

using namespace physics_testing;
using platform::Physics::GetIgnoreLayerCollision;
using platform::Physics::IgnoreLayerCollision;

TEST(LayerCollision, DefaultsToEveryPairAndIsSymmetric) {
  PhysicsScene s;
  EXPECT_FALSE(GetIgnoreLayerCollision(s.world, Layers::kCars, Layers::kWalls));
  // Set in one order and read in the other, then cleared in the reverse order, so a matrix that
  // stores only one half of a pair fails.
  IgnoreLayerCollision(s.world, Layers::kCars, Layers::kWalls);
  EXPECT_TRUE(GetIgnoreLayerCollision(s.world, Layers::kWalls, Layers::kCars));
  EXPECT_FALSE(GetIgnoreLayerCollision(s.world, Layers::kCars, Layers::kCars));
  IgnoreLayerCollision(s.world, Layers::kWalls, Layers::kCars, false);
  EXPECT_FALSE(GetIgnoreLayerCollision(s.world, Layers::kCars, Layers::kWalls));
}

TEST(LayerCollision, IgnoredPairPassesThroughWithoutReportsUntilTheLayerChanges) {
  PhysicsScene s;
  IgnoreLayerCollision(s.world, Layers::kWater, Layers::kCars);
  GameObject* floor = s.staticBox("floor", {0, 0, 0}, {10, 1, 10}, Layers::kWater);
  // The box starts with its underside exactly on the floor's top at 0.5 m, so only the ignored
  // pair keeps the logs empty.
  GameObject* box = s.bodyBox("box", {0, 1.0f, 0}, {1, 1, 1}, false, Layers::kCars);
  ReportLog* boxLog = s.log(box);
  ReportLog* floorLog = s.log(floor);
  // Kept short: ten steps sink the box about 0.22 m, so it is still inside the 1 m thick floor
  // when its layer changes. The begin report then has to come from an overlap that already exists.
  s.run.stepSeconds(0.2);
  EXPECT_TRUE(boxLog->entries.empty());
  EXPECT_TRUE(floorLog->entries.empty());
  EXPECT_LT(box->transform().position().y, 0.9f);

  // Back on a layer that meets the floor, from the next step.
  box->layer = Layers::kDefault;
  s.run.stepSeconds(0.5);
  EXPECT_EQ(boxLog->count("CollisionEnter:floor"), 1);
  EXPECT_EQ(floorLog->count("CollisionEnter:box"), 1);
}

TEST(LayerCollision, IgnoringALayerPairEndsContactsThatWereGoing) {
  PhysicsScene s;
  s.staticBox("floor", {0, 0, 0}, {10, 1, 10}, Layers::kWalls);
  GameObject* box = s.bodyBox("box", {0, 1.0f, 0}, {1, 1, 1}, false, Layers::kCars);
  ReportLog* boxLog = s.log(box);
  s.run.stepSeconds(0.5);
  ASSERT_EQ(boxLog->count("CollisionEnter:floor"), 1);
  // The boxes are still touching at this moment; the end report must come from the rule change,
  // not from the bodies parting.
  IgnoreLayerCollision(s.world, Layers::kCars, Layers::kWalls);
  s.run.stepSeconds(0.5);
  EXPECT_EQ(boxLog->phases().back(), "CollisionExit:floor");
  EXPECT_LT(box->transform().position().y, 0.5f);
}

TEST(LayerCollision, TriggerOverlapsOfIgnoredLayersAreNotReported) {
  PhysicsScene s;
  IgnoreLayerCollision(s.world, Layers::kPassing, Layers::kCars);
  GameObject* sensor = s.triggerBox("sensor", {0, 0, 0}, {2, 2, 2}, Layers::kCars);
  // Kinematic and placed in the middle of the sensor, the car never moves in this test. Only its
  // layer decides when the overlap begins and ends.
  GameObject* car = s.bodyBox("car", {0, 0, 0}, {1, 1, 1}, true, Layers::kPassing);
  ReportLog* sensorLog = s.log(sensor);
  s.run.step(5);
  EXPECT_TRUE(sensorLog->entries.empty());
  car->layer = Layers::kMovingCars;
  s.run.step(2);
  EXPECT_EQ(sensorLog->count("TriggerEnter:car"), 1);
  // And on the ignored layer again: the overlap ends.
  car->layer = Layers::kPassing;
  s.run.step(2);
  EXPECT_EQ(sensorLog->phases().back(), "TriggerExit:car");
}

TEST(LayerCollision, EachColliderOfABodyKeepsItsOwnLayer) {
  PhysicsScene s;
  IgnoreLayerCollision(s.world, Layers::kWater, Layers::kWalls);
  GameObject* floor = s.staticBox("floor", {0, 0, 0}, {10, 1, 10}, Layers::kWalls);
  GameObject* cart;
  {
    // The inner block ends this scope before the log is attached and the world steps.
    auto scope = s.world.construction();
    cart = s.world.CreateObject("cart");
    cart->transform().localPosition = {0, 3, 0};
    cart->AddComponent<Rigidbody>();
    GameObject* body = s.world.CreateObject("body", cart);
    body->AddComponent<BoxCollider>()->size = {1, 0.5f, 1};
    // A part hanging 1 m below, on a layer the floor ignores.
    GameObject* keel = s.world.CreateObject("keel", cart);
    keel->layer = Layers::kWater;
    keel->transform().localPosition = {0, -1, 0};
    // The keel reaches from 0.5 m to 1.5 m below the cart's origin. Had it met the floor, the cart
    // would have stopped at 0.5 + 1.5 = 2 m; resting on the body part gives 0.5 + 0.25 = 0.75 m.
    keel->AddComponent<BoxCollider>()->size = {0.2f, 1, 0.2f};
  }
  ReportLog* floorLog = s.log(floor);
  s.run.stepSeconds(2.0);
  // The keel sinks into the floor; the body part rests on it.
  EXPECT_NEAR(cart->transform().position().y, 0.75f, 0.02f);
  // The floor's reports name the child object whose collider touched, which is how the two parts
  // of one body are told apart.
  EXPECT_EQ(floorLog->count("CollisionEnter:body"), 1);
  EXPECT_EQ(floorLog->count("CollisionEnter:keel"), 0);
}

}  // namespace
