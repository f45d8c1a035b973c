#pragma once
// The swipe that plays a move. The game's controller turns a swipe into a
// drive command by the vehicle's facing (its table is CommandFor in
// puzzle/swipe.h); for a player looking down on the lot with +X to the
// right and +Z up the screen, the swipe that gives a command is the one
// pointing the way the vehicle will travel, and swipeFor gives that one.
#include <cstdint>
#include <string_view>

#include "level_model/board.h"

namespace level_model {

enum class Swipe : std::uint8_t { Left, Right, Up, Down };

Swipe SwipeFor(Direction facing, Drive drive);
std::string_view SwipeName(Swipe swipe);

}  // namespace level_model
