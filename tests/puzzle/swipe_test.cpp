// Swipe direction and the command table.
#include "puzzle/swipe.h"

#include <gtest/gtest.h>

namespace {

// The longer component picks the axis and its sign the direction: {-20, 5} is horizontal since 20
// > 5, and left since x is negative. Positive y is up.
TEST(Swipe, DirectionOfTheDrag) {
  EXPECT_EQ(DirectionOf({-20, 5}), SwipeDirection::Left);
  EXPECT_EQ(DirectionOf({20, -5}), SwipeDirection::Right);
  EXPECT_EQ(DirectionOf({3, 20}), SwipeDirection::Up);
  EXPECT_EQ(DirectionOf({3, -20}), SwipeDirection::Down);
  // Equal lengths count as vertical; zero counts as up and right.
  EXPECT_EQ(DirectionOf({15, 15}), SwipeDirection::Up);
  // A tie is vertical, and y = -15 then makes it down.
  EXPECT_EQ(DirectionOf({-15, -15}), SwipeDirection::Down);
  EXPECT_EQ(DirectionOf({0, 0}), SwipeDirection::Up);
  EXPECT_EQ(DirectionOf({20, 0}), SwipeDirection::Right);
}

TEST(Swipe, CommandByFacingAndDirection) {
  constexpr DriveCommand F = DriveCommand::Forward, B = DriveCommand::Backward;
  struct Row {
    VehicleAxis facing;
    DriveCommand left, right, up, down;
  };
  // Along the vehicle's own axis, a swipe the way it faces drives forward and the opposite one
  // backward. Across that axis, right and up mean forward, left and down backward, whichever way
  // it faces: NegativeX goes forward on left and also on up.
  const Row table[] = {
      {VehicleAxis::PositiveX, B, F, F, B},
      {VehicleAxis::NegativeX, F, B, F, B},
      {VehicleAxis::PositiveZ, B, F, F, B},
      {VehicleAxis::NegativeZ, B, F, B, F},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(static_cast<int>(r.facing));
    EXPECT_EQ(CommandFor(r.facing, SwipeDirection::Left), r.left);
    EXPECT_EQ(CommandFor(r.facing, SwipeDirection::Right), r.right);
    EXPECT_EQ(CommandFor(r.facing, SwipeDirection::Up), r.up);
    EXPECT_EQ(CommandFor(r.facing, SwipeDirection::Down), r.down);
  }
  for (auto d :
       {SwipeDirection::Left, SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Down})
    EXPECT_EQ(CommandFor(VehicleAxis::None, d), DriveCommand::None);
}

}  // namespace
