#pragma once
// Cells of the lot's grid and the closed openings of its edge.
#include <compare>

#include "level_model/direction.h"

namespace level_model {

// A cell of the lot: `col` counts along world +X, `row` along world +Z, both
// from 0 at the lot's -X, -Z corner.
struct Cell {
  int col = 0;
  int row = 0;
  friend auto operator<=>(const Cell&, const Cell&) = default;
};

// The cell `cells` steps from `c` in direction `d`.
constexpr Cell Step(Cell c, Direction d, int cells = 1) {
  const int k = SignOf(d) * cells;
  return AxisOf(d) == Axis::X ? Cell{c.col + k, c.row} : Cell{c.col, c.row + k};
}

// An opening of the lot's edge that a vehicle cannot drive out of: the lane
// ends in a fixed obstacle just outside the lot.
struct ClosedExit {
  // The edge, named by its outward direction.
  Direction side = Direction::PositiveX;
  // The row (for the +X and -X edges) or the column (+Z, -Z) that is closed.
  int lane = 0;
  friend bool operator==(const ClosedExit&, const ClosedExit&) = default;
};

}  // namespace level_model
