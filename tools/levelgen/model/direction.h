#pragma once
// The four directions of the lot's grid, named as the game's facing flags
// (forwardAlongPositiveX ...): a vehicle's facing, a direction of travel and
// a side of the lot all use them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace levelgen {

enum class Direction : std::uint8_t { PositiveX, NegativeX, PositiveZ, NegativeZ };

// A vehicle drives along one axis: X lanes are rows of the grid, Z lanes columns.
enum class Axis : std::uint8_t { X, Z };

inline constexpr Direction kAllDirections[] = {Direction::PositiveX, Direction::NegativeX,
                                               Direction::PositiveZ, Direction::NegativeZ};

Axis axisOf(Direction d);
// +1 along the axis for the positive directions, -1 for the negative ones.
int signOf(Direction d);
Direction opposite(Direction d);
// "+X", "-X", "+Z", "-Z".
std::string_view directionName(Direction d);
std::optional<Direction> parseDirection(std::string_view text);

}  // namespace levelgen
