#pragma once
// The four directions of the lot's grid, named as the game's facing flags
// (forwardAlongPositiveX ...): a vehicle's facing, a direction of travel and
// a side of the lot all use them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace level_model {

enum class Direction : std::uint8_t { PositiveX, NegativeX, PositiveZ, NegativeZ };

// A vehicle drives along one axis: X lanes are rows of the grid, Z lanes columns.
enum class Axis : std::uint8_t { X, Z };

inline constexpr Direction kAllDirections[] = {Direction::PositiveX, Direction::NegativeX,
                                               Direction::PositiveZ, Direction::NegativeZ};

constexpr Axis AxisOf(Direction d) {
  return d == Direction::PositiveX || d == Direction::NegativeX ? Axis::X : Axis::Z;
}
// +1 along the axis for the positive directions, -1 for the negative ones.
constexpr int SignOf(Direction d) {
  return d == Direction::PositiveX || d == Direction::PositiveZ ? 1 : -1;
}
constexpr Direction Opposite(Direction d) {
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
// "+X", "-X", "+Z", "-Z".
std::string_view DirectionName(Direction d);
std::optional<Direction> ParseDirection(std::string_view text);

}  // namespace level_model
