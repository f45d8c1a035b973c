/*
 * Maps facing and drive to a swipe through the direction of travel, X giving right or left and Z
 * up or down, and names each swipe for display.
 */
#include "level_model/swipe.h"

namespace level_model {

Swipe SwipeFor(Direction facing, Drive drive) {
  switch (TravelDirection(facing, drive)) {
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

std::string_view SwipeName(Swipe swipe) {
  // Indexed by the enum's value, so the order must stay that of Swipe: Up is 2 and gives "up".
  constexpr std::string_view kNames[] = {"left", "right", "up", "down"};
  return kNames[static_cast<int>(swipe)];
}

}  // namespace level_model
