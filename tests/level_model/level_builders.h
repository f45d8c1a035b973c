#pragma once
// Short ways to write small test lots.
#include <string_view>

#include "level_model/grid_level.h"

namespace level_builders {

// A vehicle whose lowest cell is (col, row), `length` cells long, facing "+X", "-X", "+Z" or "-Z".
inline level_model::Vehicle Car(int col, int row, int length, std::string_view facing) {
  return {{col, row}, length, *level_model::ParseDirection(facing)};
}

inline level_model::GridLevel Lot(int width, int height) {
  level_model::GridLevel level;
  level.width = width;
  level.height = height;
  return level;
}

// Four vehicles that block each other in a ring, walled in by three
// barriers and a closed exit: vehicle 0 must first slide into vehicle 1 to
// let vehicle 3 out - five moves.
inline level_model::GridLevel LoopLevel() {
  level_model::GridLevel level = Lot(6, 6);
  level.vehicles = {Car(1, 2, 2, "+X"), Car(4, 2, 2, "+Z"), Car(3, 1, 2, "+X"), Car(1, 0, 2, "+Z")};
  level.barriers = {{0, 2}, {4, 4}, {5, 1}};
  level.closedExits = {{level_model::Direction::NegativeZ, 1}};
  return level;
}

}  // namespace level_builders
