/*
 * Holds the model's choice of swipe against the game's own command table for each facing and
 * drive. Two small translators turn the model's directions and swipes into the game's enums, so
 * the two sides can be compared.
 */
#include "level_model/swipe.h"

#include <gtest/gtest.h>

#include "level_model/solver.h"
#include "puzzle/swipe.h"

using namespace level_model;

namespace {

VehicleAxis gameAxis(Direction d) {
  switch (d) {
    case Direction::PositiveX:
      return VehicleAxis::PositiveX;
    case Direction::NegativeX:
      return VehicleAxis::NegativeX;
    case Direction::PositiveZ:
      return VehicleAxis::PositiveZ;
    case Direction::NegativeZ:
      return VehicleAxis::NegativeZ;
  }
  return VehicleAxis::None;
}

SwipeDirection gameSwipe(Swipe s) {
  // Indexed by the value of the Swipe, so this order must match the order of the model's enum. A
  // change there would pair swipes with the wrong game direction.
  constexpr SwipeDirection kByModel[] = {SwipeDirection::Left, SwipeDirection::Right,
                                         SwipeDirection::Up, SwipeDirection::Down};
  return kByModel[static_cast<int>(s)];
}

// The swipe chosen for a command gives that command through the game's own
// table, and points the way the vehicle goes on a screen with +X right and +Z up.
TEST(Swipe, SwipeForACommandPointsTheWayOfTravel) {
  for (Direction facing : kAllDirections) {
    for (Drive d : {Drive::Forward, Drive::Backward}) {
      SCOPED_TRACE(std::string(DirectionName(facing)) + " " + DriveName(d));
      Swipe s = SwipeFor(facing, d);
      EXPECT_EQ(CommandFor(gameAxis(facing), gameSwipe(s)),
                d == Drive::Forward ? DriveCommand::Forward : DriveCommand::Backward);
      // A vehicle facing -X that drives backward travels towards +X, so its swipe is Right
      // although the command is Backward.
      Direction travel = TravelDirection(facing, d);
      Swipe onScreen = travel == Direction::PositiveX   ? Swipe::Right
                       : travel == Direction::NegativeX ? Swipe::Left
                       : travel == Direction::PositiveZ ? Swipe::Up
                                                        : Swipe::Down;
      EXPECT_EQ(s, onScreen);
    }
  }
  EXPECT_EQ(SwipeName(Swipe::Down), "down");
}

}  // namespace
