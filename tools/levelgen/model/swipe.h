#pragma once
// Swipes and drive commands. The puzzle controller turns a swipe into a
// command by the vehicle's facing:
//
//   Facing | Left     | Right    | Up       | Down
//   +X     | backward | forward  | forward  | backward
//   -X     | forward  | backward | forward  | backward
//   +Z     | backward | forward  | forward  | backward
//   -Z     | backward | forward  | backward | forward
//
// For a player looking down on the lot with +X to the right and +Z up the
// screen, the swipe that gives a command is the one pointing the way the
// vehicle will travel; swipeFor gives that one, for playing a solution.
#include <cstdint>
#include <string_view>

#include "levelgen/model/board.h"

namespace levelgen {

enum class Swipe : std::uint8_t { Left, Right, Up, Down };

Drive driveForSwipe(Direction facing, Swipe swipe);
Swipe swipeFor(Direction facing, Drive drive);
std::string_view swipeName(Swipe swipe);

}  // namespace levelgen
