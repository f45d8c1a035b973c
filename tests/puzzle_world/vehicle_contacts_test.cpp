// A vehicle's reactions to contacts and trigger volumes, called with the
// scene's own objects.
#include "puzzle_world/vehicle_contacts.h"

#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/physics/physics.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_layers.h"
#include "puzzle_world/puzzle_tags.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using puzzle_testing::PuzzleScene;
using puzzle_testing::TestLevel;

// A scene ready for direct calls to the contact functions, built as regular level 2 or as
// challenge 1. The extra two frames let the last set-up finish after input opens.
struct Lot {
  PuzzleScene s;
  explicit Lot(const LevelData& d, bool challenge = false) {
    if (challenge)
      s.loadChallenge(1, d);
    else
      s.loadLevel(2, d);
    // A constructor cannot use the ASSERT macros, so a failed build is reported here and the test
    // body still runs.
    EXPECT_TRUE(s.runUntilBuilt());
    s.run.step(2);
  }
  GameObject* find(const char* name) { return s.world.Find(name); }
};

// The cars stand in columns 0, 2 and 4 and are found as vehicles 0, 1 and 2, in the order they are
// added.
LevelData threeCars() {
  return TestLevel()
      .vehicle(lot_grid::kCar, 0, 0, "+z")
      .vehicle(lot_grid::kCar, 2, 0, "+z")
      .vehicle(lot_grid::kCar, 4, 0, "+z")
      .data;
}

TEST(VehicleContacts, TheTriggerSetOnTheVehicleHitFollowsBothAxes) {
  Lot lot(threeCars());
  MovementScript& other = *lot.s.vehicle(1);
  // One row gives the vehicle that drives and the trigger expected for each direction flag of the
  // vehicle it hits.
  struct Row {
    VehicleAxis self;
    const char* onNegX;
    const char* onPosX;
    const char* onPosZ;
    const char* onNegZ;
  };
  const Row rows[] = {
      {VehicleAxis::PositiveZ, "left", "right", "back", "front"},
      {VehicleAxis::NegativeZ, "left", "right", "back", "front"},
      {VehicleAxis::PositiveX, "front", "back", "left", "right"},
      {VehicleAxis::NegativeX, "front", "back", "left", "right"},
  };
  for (const Row& r : rows) {
    // All four flags are written on each call, so nothing carries over from the row before. The
    // arguments follow the order of the expected columns.
    auto with = [&](bool nx, bool px, bool pz, bool nz) {
      other.forwardAlongNegativeX = nx;
      other.forwardAlongPositiveX = px;
      other.forwardAlongPositiveZ = pz;
      other.forwardAlongNegativeZ = nz;
      return std::string(vehicle_contacts::HitTrigger(r.self, other));
    };
    EXPECT_EQ(with(true, false, false, false), r.onNegX);
    EXPECT_EQ(with(false, true, false, false), r.onPosX);
    EXPECT_EQ(with(false, false, true, false), r.onPosZ);
    EXPECT_EQ(with(false, false, false, true), r.onNegZ);
    // Tested in the column order: -x before +z.
    EXPECT_EQ(with(true, false, true, false), r.onNegX);
  }
  other.forwardAlongPositiveZ = other.forwardAlongNegativeZ = false;
  other.forwardAlongPositiveX = other.forwardAlongNegativeX = false;
  // Called without the helper, which would build a string from the null result.
  EXPECT_EQ(vehicle_contacts::HitTrigger(VehicleAxis::PositiveZ, other), nullptr);
}

TEST(VehicleContacts, TheExitZoneMakesAVehicleUncommandable) {
  Lot lot(threeCars());
  MovementScript& car = *lot.s.vehicle(0);
  GameObject& zone = *lot.find("ZonePosZ");
  // Not for a vehicle that hit a pedestrian.
  car.hasHitTheGranny = true;
  // Both calls pass the same car and zone, so the pedestrian flag alone decides the outcome.
  vehicle_contacts::TriggerEntered(car, zone);
  EXPECT_FALSE(car.isWaiting);
  car.hasHitTheGranny = false;
  vehicle_contacts::TriggerEntered(car, zone);
  EXPECT_TRUE(car.isWaiting);
  EXPECT_EQ(car.gameObject().layer, puzzle_layers::kIgnoreVehicle.number);
  // A vehicle in the exit zone cannot be selected for a command.
  lot.s.swipe(car, {0, 40});
  EXPECT_FALSE(car.startMoving);
}

TEST(VehicleContacts, AVehicleInTheExitZoneIsNotStoppedByTheFirstContactButBacksOffWhileItLasts) {
  Lot lot(threeCars());
  MovementScript& car = *lot.s.vehicle(0);
  MovementScript& other = *lot.s.vehicle(1);
  car.isWaiting = true;
  // Puts the car by hand into the state of one driving forwards, with a body that is not
  // kinematic, so that a stop would show in both.
  car.startMoving = car.MoveForward = true;
  car.rb->setKinematic(false);
  const Vec3 at = car.transform().localPosition;
  vehicle_contacts::ContactStarts(car, other.gameObject());
  EXPECT_TRUE(car.startMoving);
  EXPECT_FALSE(car.rb->isKinematic());
  EXPECT_EQ(car.transform().localPosition, at);
  vehicle_contacts::ContactLasts(car, other.gameObject());
  vehicle_contacts::ContactLasts(car, other.gameObject());
  // Each lasting contact moves the car 0.35 against its travel. Two of them on a car driving along
  // +z lower z by 0.7.
  EXPECT_NEAR(at.z - car.transform().localPosition.z, 0.7f, 1e-5f);
  // A barrier's lasting contact does not push it back.
  GameObject barrier(lot.s.world, "b");
  // The tag alone marks this bare object as a barrier.
  barrier.tag = puzzle_tags::kHurdle;
  vehicle_contacts::ContactLasts(car, barrier);
  EXPECT_NEAR(at.z - car.transform().localPosition.z, 0.7f, 1e-5f);
}

TEST(VehicleContacts, GatesLiftWhileAVehicleIsInThem) {
  Lot lot(threeCars());
  MovementScript& car = *lot.s.vehicle(0);
  GameObject& gate = *lot.find("ExitGate");
  auto* anim = gate.GetComponent<platform::Animator>();
  vehicle_contacts::TriggerEntered(car, gate);
  EXPECT_TRUE(anim->GetBool(puzzle_tags::kGateUp));
  EXPECT_FALSE(anim->GetBool(puzzle_tags::kGateDown));
  vehicle_contacts::TriggerLeft(car, gate);
  EXPECT_FALSE(anim->GetBool(puzzle_tags::kGateUp));
  EXPECT_TRUE(anim->GetBool(puzzle_tags::kGateDown));
  // The call before has just lowered the gate, so this shows that a vehicle still inside raises it
  // again without a new entry.
  vehicle_contacts::TriggerStays(car, gate);
  EXPECT_TRUE(anim->GetBool(puzzle_tags::kGateUp));
}

TEST(VehicleContacts, AnOrdinaryVehicleAtTheExitBarrierOnlyAsksForTheCompletionCheck) {
  Lot lot(threeCars());
  MovementScript& car = *lot.s.vehicle(0);
  // The car never drove out, so the road count is set by hand; the arrival takes it from 1 back to
  // 0.
  lot.s.controller()->vehiclesOnRoad = 1;
  vehicle_contacts::TriggerEntered(car, *lot.find("ExitArm"));
  EXPECT_EQ(lot.s.level()->vehiclesParked, 1);
  EXPECT_EQ(lot.s.controller()->vehiclesOnRoad, 0);
  // Two of the three cars are still in the lot, so the check finds the level unfinished.
  EXPECT_FALSE(lot.s.level()->flag);
  EXPECT_EQ(lot.s.controller()->WinSound->playCount(), 0);
  EXPECT_EQ(car.audioSrc->lastOneShot().name, "park");
}

TEST(VehicleContacts, TheCarOutVehicleAtTheExitBarrierCompletesTheLevelAtOnce) {
  TestLevel t;
  // The car-out vehicle is added first so that it is vehicle 0.
  t.vehicle(lot_grid::kCarOut, 2, 2, "+z").vehicle(lot_grid::kCar, 0, 0, "+z");
  t.vehicle(lot_grid::kCar, 4, 0, "+z").carOut();
  Lot lot(t.data, true);
  MovementScript& carOut = *lot.s.vehicle(0);
  ASSERT_TRUE(carOut.isCarOutVehicle);
  lot.s.controller()->vehiclesOnRoad = 1;
  vehicle_contacts::TriggerEntered(carOut, *lot.find("ExitArm"));
  EXPECT_EQ(lot.s.controller()->WinSound->playCount(), 1);
  EXPECT_FALSE(lot.s.controller()->HUD->activeSelf());
  EXPECT_TRUE(lot.find("LevelCam")->child(0)->activeSelf());
  // The sound sources are checked on all three bodies, not just on the one being shown.
  for (size_t i = 0; i < 3; ++i)
    for (auto* siren : carOut.bodyParent->child(i)->GetComponents<platform::AudioSource>())
      EXPECT_FALSE(siren->enabled());
  // The win above came with only this one vehicle parked, while two ordinary cars remained.
  EXPECT_EQ(lot.s.level()->vehiclesParked, 1);
  EXPECT_EQ(lot.s.controller()->vehiclesOnRoad, 0);
}

TEST(VehicleContacts, NothingHappensBeforeTheSetUp) {
  Lot lot(threeCars());
  MovementScript& car = *lot.s.vehicle(0);
  // Clearing the flag puts a finished vehicle back into its state before set-up, so the three
  // calls below must leave it unchanged.
  car.isVehicleReady = false;
  vehicle_contacts::TriggerEntered(car, *lot.find("ZonePosZ"));
  vehicle_contacts::TriggerEntered(car, *lot.find("EdgePosZ"));
  vehicle_contacts::ContactStarts(car, lot.s.vehicle(1)->gameObject());
  EXPECT_FALSE(car.isWaiting);
  EXPECT_FALSE(car.boundaryFlag);
  EXPECT_EQ(car.gameObject().layer, puzzle_layers::kVehicles.number);
}

}  // namespace
