/*
 * Turns directions into short names and back through one table, whose order must match the enum's
 * values because DirectionName indexes with them.
 */
#include "level_model/direction.h"

namespace level_model {

namespace {
constexpr std::string_view kNames[] = {"+X", "-X", "+Z", "-Z"};
}  // namespace

std::string_view DirectionName(Direction d) {
  return kNames[static_cast<int>(d)];
}

std::optional<Direction> ParseDirection(std::string_view text) {
  for (Direction d : kAllDirections) {
    if (DirectionName(d) == text) return d;
  }
  return std::nullopt;
}

}  // namespace level_model
