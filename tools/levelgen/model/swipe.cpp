/*
 * Looks up the drive command for a swipe in a table, and finds a swipe for a command from the
 * direction of travel.
 */
#include "levelgen/model/swipe.h"

namespace levelgen {

namespace {

constexpr Drive F = Drive::Forward;
constexpr Drive B = Drive::Backward;
// Rows by facing (+X, -X, +Z, -Z), columns by swipe (left, right, up, down).
constexpr Drive kCommands[4][4] = {
    {B, F, F, B},
    {F, B, F, B},
    {B, F, F, B},
    {B, F, B, F},
};

}  // namespace

Drive driveForSwipe(Direction facing, Swipe swipe) {
  return kCommands[static_cast<int>(facing)][static_cast<int>(swipe)];
}

// Two swipes give each command: facing +X, both right and up drive forward. The one along the
// travel is returned, here Right.
Swipe swipeFor(Direction facing, Drive drive) {
  switch (travelDirection(facing, drive)) {
    case Direction::PositiveX:
      return Swipe::Right;
    case Direction::NegativeX:
      return Swipe::Left;
    case Direction::PositiveZ:
      return Swipe::Up;
    case Direction::NegativeZ:
      return Swipe::Down;
  }
  return Swipe::Up;
}

std::string_view swipeName(Swipe swipe) {
  constexpr std::string_view kNames[] = {"left", "right", "up", "down"};
  return kNames[static_cast<int>(swipe)];
}

}  // namespace levelgen
