#include "levelgen/model/swipe.h"

#include <gtest/gtest.h>

using namespace levelgen;

namespace {

// The controller's table: rows by facing, columns left, right, up, down.
TEST(Swipe, CommandByFacingAndSwipeDirection) {
  constexpr Drive F = Drive::Forward;
  constexpr Drive B = Drive::Backward;
  struct Row {
    Direction facing;
    Drive left, right, up, down;
  };
  const Row table[] = {
      {Direction::PositiveX, B, F, F, B},
      {Direction::NegativeX, F, B, F, B},
      {Direction::PositiveZ, B, F, F, B},
      {Direction::NegativeZ, B, F, B, F},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(directionName(r.facing));
    EXPECT_EQ(driveForSwipe(r.facing, Swipe::Left), r.left);
    EXPECT_EQ(driveForSwipe(r.facing, Swipe::Right), r.right);
    EXPECT_EQ(driveForSwipe(r.facing, Swipe::Up), r.up);
    EXPECT_EQ(driveForSwipe(r.facing, Swipe::Down), r.down);
  }
}

// The swipe chosen for a command gives that command, and points the way the
// vehicle goes on a screen with +X right and +Z up.
TEST(Swipe, SwipeForACommandPointsTheWayOfTravel) {
  for (Direction facing : kAllDirections) {
    for (Drive d : {Drive::Forward, Drive::Backward}) {
      Swipe s = swipeFor(facing, d);
      EXPECT_EQ(driveForSwipe(facing, s), d);
      Direction travel = travelDirection(facing, d);
      Swipe onScreen = travel == Direction::PositiveX   ? Swipe::Right
                       : travel == Direction::NegativeX ? Swipe::Left
                       : travel == Direction::PositiveZ ? Swipe::Up
                                                        : Swipe::Down;
      EXPECT_EQ(s, onScreen);
    }
  }
  EXPECT_EQ(swipeName(Swipe::Down), "down");
}

}  // namespace
