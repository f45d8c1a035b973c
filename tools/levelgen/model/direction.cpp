/*
 * Splits a grid direction into axis and sign, reverses it, and converts it to and from its name.
 */
#include "levelgen/model/direction.h"

namespace levelgen {

namespace {
// Indexed by the value of Direction, so the order must stay that of the enumerators.
constexpr std::string_view kNames[] = {"+X", "-X", "+Z", "-Z"};
}  // namespace

Axis axisOf(Direction d) {
  return d == Direction::PositiveX || d == Direction::NegativeX ? Axis::X : Axis::Z;
}

int signOf(Direction d) {
  return d == Direction::PositiveX || d == Direction::PositiveZ ? 1 : -1;
}

Direction opposite(Direction d) {
  switch (d) {
    case Direction::PositiveX:
      return Direction::NegativeX;
    case Direction::NegativeX:
      return Direction::PositiveX;
    case Direction::PositiveZ:
      return Direction::NegativeZ;
    case Direction::NegativeZ:
      return Direction::PositiveZ;
  }
  return d;
}

std::string_view directionName(Direction d) { return kNames[static_cast<int>(d)]; }

// Only the exact name matches: "+X" is found, while "X" and "+x" give nullopt.
std::optional<Direction> parseDirection(std::string_view text) {
  for (Direction d : kAllDirections) {
    if (directionName(d) == text) return d;
  }
  return std::nullopt;
}

}  // namespace levelgen
