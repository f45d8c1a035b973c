/*
 * Lays a core into a lot by shifting the core's coordinates by one offset and turning its edge
 * into walls of the lot. EmbedCore walks that edge lane by lane with the same helpers as
 * CoreCells, which lists the cells the core, its walls and its open lanes take up. CheckLevel
 * judges the combined level last.
 */
#include "level_model/embed_core.h"

namespace level_model {

namespace {

Cell moved(Cell c, Cell at) {
  return {c.col + at.col, c.row + at.row};
}

// The core's cell at the end of `lane` next to `side`, in the lot.
Cell edgeCell(const GridLevel& core, Cell at, Direction side, int lane) {
  switch (side) {
    case Direction::PositiveX:
      return moved({core.width - 1, lane}, at);
    case Direction::NegativeX:
      return moved({0, lane}, at);
    case Direction::PositiveZ:
      return moved({lane, core.height - 1}, at);
    case Direction::NegativeZ:
      return moved({lane, 0}, at);
  }
  return at;
}

// The lot's lane through a cell towards `side`.
int lotLane(Cell c, Direction side) {
  return AxisOf(side) == Axis::X ? c.row : c.col;
}

}  // namespace

std::vector<Cell> CoreCells(const GridLevel& lot, const GridLevel& core, Cell at) {
  std::vector<Cell> cells;
  for (int row = at.row - 1; row <= at.row + core.height; ++row)
    for (int col = at.col - 1; col <= at.col + core.width; ++col)
      if (Inside(lot, {col, row})) cells.push_back({col, row});
  for (Direction side : kAllDirections) {
    const int lanes = AxisOf(side) == Axis::X ? core.height : core.width;
    for (int lane = 0; lane < lanes; ++lane) {
      if (IsClosed(core, side, lane)) continue;
      // Starts two steps out, because the cell next to the core is already in the list from the
      // bordered rectangle above.
      for (Cell c = Step(Step(edgeCell(core, at, side, lane), side), side); Inside(lot, c);
           c = Step(c, side)) {
        cells.push_back(c);
      }
    }
  }
  return cells;
}

bool EmbedCore(GridLevel& lot, const GridLevel& core, Cell at, std::string& error) {
  GridLevel next = lot;
  for (Vehicle v : core.vehicles) {
    v.cell = moved(v.cell, at);
    next.vehicles.push_back(v);
  }
  for (Cell b : core.barriers) next.barriers.push_back(moved(b, at));
  for (Direction side : kAllDirections) {
    const int lanes = AxisOf(side) == Axis::X ? core.height : core.width;
    for (int lane = 0; lane < lanes; ++lane) {
      const Cell outside = Step(edgeCell(core, at, side, lane), side);
      const bool closed = IsClosed(core, side, lane);
      if (Inside(next, outside)) {
        if (closed) next.barriers.push_back(outside);
        continue;
      }
      // Core lanes count from the core's corner, lot lanes from the lot's: with `at` at column 2,
      // row 3, the core's +X lane 1 is the lot's row 4.
      const int lotLaneIndex = lotLane(outside, side);
      // An exit the lot already closes stays as it is, so it gets no second entry.
      if (closed && !IsClosed(next, side, lotLaneIndex)) {
        next.closedExits.push_back({side, lotLaneIndex});
      } else if (!closed && IsClosed(next, side, lotLaneIndex)) {
        error = "the core's opening on " + std::string(DirectionName(side)) + " lane " +
                std::to_string(lotLaneIndex) + " is closed in the lot";
        return false;
      }
    }
  }
  if (std::string problem = CheckLevel(next); !problem.empty()) {
    error = "the core does not fit there: " + problem;
    return false;
  }
  // Until here only the copy has changed, so the earlier returns leave the caller's lot as it was.
  lot = next;
  return true;
}

}  // namespace level_model
