/*
 * Converts vehicles, barriers and pedestrian routes into the lot cells they cover, and checks a
 * level against the lot's rules. A vehicle is handled as a lane plus a position along it, so the
 * same cell code serves both axes. The checks run in a fixed order and stop at the first problem,
 * returned as text, with an empty string for none. They share one map of occupied cells: vehicles
 * fill it first, barriers add to it, and routes are only looked up in it, so that order has to
 * stay.
 */
#include "level_model/grid_level.h"

#include <algorithm>
#include <bit>
#include <map>

namespace level_model {

namespace {

std::string cellText(Cell c) {
  return "(" + std::to_string(c.col) + ", " + std::to_string(c.row) + ")";
}

// Who stands on each cell while the level is checked, for overlap messages.
using CellOwners = std::map<Cell, std::string>;

// Emplace leaves an existing entry alone, so on a clash the map keeps the first owner and the
// message can name both pieces.
std::string claim(CellOwners& owners, Cell c, const std::string& who) {
  auto [it, fresh] = owners.emplace(c, who);
  if (fresh) return {};
  return who + " overlaps " + it->second + " at cell " + cellText(c);
}

std::string checkSize(const GridLevel& level) {
  auto bad = [](int side) { return side < kMinLotSide || side > kMaxLotSide; };
  if (bad(level.width) || bad(level.height)) {
    return "lot size " + std::to_string(level.width) + "x" + std::to_string(level.height) +
           " is outside " + std::to_string(kMinLotSide) + ".." + std::to_string(kMaxLotSide);
  }
  return {};
}

// A car-out index of -1 passes even when the lot has no vehicles. Length is tested before the
// cells are listed: a length of zero or less covers no cell, so the loop over cells would find
// nothing wrong with it.
std::string checkVehicles(const GridLevel& level, CellOwners& owners) {
  if (level.vehicles.size() > static_cast<size_t>(kMaxVehicles)) {
    return "more than " + std::to_string(kMaxVehicles) + " vehicles";
  }
  if (level.carOutVehicle < -1 || level.carOutVehicle >= static_cast<int>(level.vehicles.size())) {
    return "car-out vehicle " + std::to_string(level.carOutVehicle) + " does not exist";
  }
  for (size_t i = 0; i < level.vehicles.size(); ++i) {
    const Vehicle& v = level.vehicles[i];
    std::string who = "vehicle " + std::to_string(i);
    if (v.length < 1 || v.length > kMaxVehicleLength) {
      return who + " has length " + std::to_string(v.length);
    }
    for (Cell c : VehicleCells(v)) {
      if (!Inside(level, c)) return who + " leaves the lot at cell " + cellText(c);
      if (auto problem = claim(owners, c, who); !problem.empty()) return problem;
    }
  }
  return {};
}

std::string checkBarriers(const GridLevel& level, CellOwners& owners) {
  for (size_t i = 0; i < level.barriers.size(); ++i) {
    std::string who = "barrier " + std::to_string(i);
    Cell c = level.barriers[i];
    if (!Inside(level, c)) return who + " is outside the lot at cell " + cellText(c);
    if (auto problem = claim(owners, c, who); !problem.empty()) return problem;
  }
  return {};
}

// Consecutive route points have to share a column or a row. With both ends inside the lot, a
// straight segment cannot leave it, so testing the points is enough. A point repeated in a row
// passes.
std::string checkRoute(const GridLevel& level, const Pedestrian& p, const std::string& who) {
  if (p.route.empty()) return who + " has no route";
  for (size_t k = 0; k < p.route.size(); ++k) {
    if (!Inside(level, p.route[k])) return who + " walks outside the lot";
    if (k > 0 && p.route[k].col != p.route[k - 1].col && p.route[k].row != p.route[k - 1].row) {
      return who + " has a diagonal route segment";
    }
  }
  return {};
}

// Routes of different pedestrians may cross (they walk through each other);
// a route may not run over a vehicle or a barrier.
std::string checkPedestrians(const GridLevel& level, const CellOwners& owners) {
  for (size_t i = 0; i < level.pedestrians.size(); ++i) {
    std::string who = "pedestrian " + std::to_string(i);
    if (auto problem = checkRoute(level, level.pedestrians[i], who); !problem.empty()) {
      return problem;
    }
    for (Cell c : RouteCells(level.pedestrians[i])) {
      if (auto it = owners.find(c); it != owners.end()) {
        return who + " walks over " + it->second + " at cell " + cellText(c);
      }
    }
  }
  return {};
}

std::string checkClosedExits(const GridLevel& level) {
  for (const ClosedExit& e : level.closedExits) {
    // The X edges are crossed by rows, the Z edges by columns.
    int lanes = AxisOf(e.side) == Axis::X ? level.height : level.width;
    if (e.lane < 0 || e.lane >= lanes) {
      return "closed exit " + std::string(DirectionName(e.side)) + ":" + std::to_string(e.lane) +
             " is not a lane of the lot";
    }
  }
  return {};
}

}  // namespace

int LaneLength(const GridLevel& level, Axis axis) {
  return axis == Axis::X ? level.width : level.height;
}

// The coordinate that stays the same while the vehicle drives: its row on the X axis, its column
// on the Z axis.
int LaneOf(const Vehicle& v) {
  return AxisOf(v.facing) == Axis::X ? v.cell.row : v.cell.col;
}

int PositionOf(const Vehicle& v) {
  return AxisOf(v.facing) == Axis::X ? v.cell.col : v.cell.row;
}

// The inverse of LaneOf and PositionOf: for X, lane 3 and position 1 give column 1, row 3.
Cell CellOnLane(Axis axis, int lane, int position) {
  return axis == Axis::X ? Cell{position, lane} : Cell{lane, position};
}

// Cells run upwards from the vehicle's own cell whichever way it faces, so that cell is its low
// end. Length 3 at column 1, row 3 on the X axis covers columns 1, 2 and 3.
std::vector<Cell> VehicleCells(const Vehicle& v) {
  std::vector<Cell> cells;
  Axis axis = AxisOf(v.facing);
  for (int k = 0; k < v.length; ++k)
    cells.push_back(CellOnLane(axis, LaneOf(v), PositionOf(v) + k));
  return cells;
}

// Lists cells from the vehicle outwards to the edge, whatever stands on them and whether or not
// the exit is closed. Only the sign of the direction counts; the axis comes from the vehicle. At
// position 1 with length 2 in a lane of 6, the positive way is 3, 4, 5 and the negative way is 0.
// A vehicle already at the edge gets an empty list.
std::vector<Cell> WayOut(const GridLevel& level, const Vehicle& v, Direction d) {
  std::vector<Cell> cells;
  Axis axis = AxisOf(v.facing);
  int lane = LaneOf(v);
  if (SignOf(d) > 0) {
    for (int k = PositionOf(v) + v.length; k < LaneLength(level, axis); ++k) {
      cells.push_back(CellOnLane(axis, lane, k));
    }
  } else {
    for (int k = PositionOf(v) - 1; k >= 0; --k) cells.push_back(CellOnLane(axis, lane, k));
  }
  return cells;
}

// Each cell appears once, in the order the walker first reaches it, even when the route crosses or
// retraces itself.
std::vector<Cell> RouteCells(const Pedestrian& p) {
  std::vector<Cell> cells;
  auto add = [&](Cell c) {
    if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
  };
  if (p.route.empty()) return cells;
  add(p.route.front());
  for (size_t k = 1; k < p.route.size(); ++k) {
    Cell at = p.route[k - 1];
    Cell to = p.route[k];
    while (at != to) {
      // Each difference of comparisons is -1, 0 or 1, so the step closes in on the target by one
      // cell and lands on it exactly.
      at.col += (to.col > at.col) - (to.col < at.col);
      at.row += (to.row > at.row) - (to.row < at.row);
      add(at);
    }
  }
  return cells;
}

// Tells for each route cell along which axes it is walked. For the route (0, 0), (2, 0), (2, 1),
// the first two cells get X, the corner (2, 0) gets both, and (2, 1) gets Z.
std::vector<RouteCell> RouteCellAxes(const Pedestrian& p) {
  std::vector<RouteCell> cells;
  for (Cell c : RouteCells(p)) cells.push_back({c});
  auto mark = [&](Cell c, Axis axis) {
    for (RouteCell& r : cells) {
      if (r.cell != c) continue;
      (axis == Axis::X ? r.alongX : r.alongZ) = true;
    }
  };
  // A route that stays on one cell has no segment to take an axis from, so it counts as walked
  // along both. The second test catches a single cell given several times.
  if (p.route.size() == 1 || cells.size() == 1) {
    for (RouteCell& r : cells) r.alongX = r.alongZ = true;
    return cells;
  }
  for (size_t k = 1; k < p.route.size(); ++k) {
    Cell at = p.route[k - 1];
    const Cell to = p.route[k];
    // A repeated point has equal rows and would otherwise be marked as walked along X.
    if (at == to) continue;
    const Axis axis = at.row == to.row ? Axis::X : Axis::Z;
    // Marking the segment's start as well is what gives a corner its second axis.
    mark(at, axis);
    while (at != to) {
      at.col += (to.col > at.col) - (to.col < at.col);
      at.row += (to.row > at.row) - (to.row < at.row);
      mark(at, axis);
    }
  }
  return cells;
}

bool Inside(const GridLevel& level, Cell c) {
  return c.col >= 0 && c.row >= 0 && c.col < level.width && c.row < level.height;
}

bool IsClosed(const GridLevel& level, Direction side, int lane) {
  return std::find(level.closedExits.begin(), level.closedExits.end(), ClosedExit{side, lane}) !=
         level.closedExits.end();
}

int StateBits(const GridLevel& level) {
  int bits = 0;
  for (const Vehicle& v : level.vehicles) {
    // Positions 0 .. lane - length, plus one value for "gone".
    unsigned values = static_cast<unsigned>(LaneLength(level, AxisOf(v.facing)) - v.length + 2);
    // The largest code is one less than the number of values. Length 2 in a lane of 6 has
    // positions 0 to 4 plus "gone", 6 values, so the largest code is 5 and takes 3 bits.
    bits += std::bit_width(values - 1);
  }
  return bits;
}

std::string CheckLevel(const GridLevel& level) {
  if (auto problem = checkSize(level); !problem.empty()) return problem;
  CellOwners owners;
  if (auto problem = checkVehicles(level, owners); !problem.empty()) return problem;
  if (auto problem = checkBarriers(level, owners); !problem.empty()) return problem;
  if (auto problem = checkPedestrians(level, owners); !problem.empty()) return problem;
  if (auto problem = checkClosedExits(level); !problem.empty()) return problem;
  // Comes after the vehicle check, which ensures that no vehicle is longer than its lane;
  // otherwise the unsigned count of values could wrap round.
  if (int bits = StateBits(level); bits > kMaxStateBits) {
    return "the lot state needs " + std::to_string(bits) + " bits, the solver holds " +
           std::to_string(kMaxStateBits);
  }
  return {};
}

}  // namespace level_model
