#pragma once
// A puzzle level on the lot's grid, as the game plays it:
// - the lot is `width` x `height` cells; every vehicle stands on one lane (a
//   row for the X axis, a column for the Z axis) and only drives along it;
// - barriers are fixed obstacles of one cell each;
// - pedestrians walk back and forth along routes of axis-aligned segments;
// - closed exits are lane openings of the lot's edge that are walled off.
// Move rules and the pedestrian rule are in board.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level_model/generator_target.h"
#include "level_model/lot_cells.h"

namespace level_model {

// Limits of the model: a lane of 15 cells keeps a vehicle's position and its
// "gone" mark in 4 bits, so a whole lot state packs into 64 bits.
inline constexpr int kMinLotSide = 2;
inline constexpr int kMaxLotSide = 15;
inline constexpr int kMaxVehicles = 20;
inline constexpr int kMaxVehicleLength = 4;
inline constexpr int kMaxStateBits = 64;

struct Vehicle {
  // The occupied cell nearest the lot's (0, 0) corner; the vehicle covers
  // `length` cells from it along the axis of its facing.
  Cell cell;
  // Cells.
  int length = 2;
  Direction facing = Direction::PositiveZ;
  friend bool operator==(const Vehicle&, const Vehicle&) = default;
};

struct Pedestrian {
  // Route points walked back and forth from the first; consecutive points
  // share a row or a column, and the route covers every cell between them.
  std::vector<Cell> route;
  friend bool operator==(const Pedestrian&, const Pedestrian&) = default;
};

// How a generated level was made, so that it can be made again exactly.
struct Provenance {
  std::uint64_t seed = 0;
  GeneratorTarget target;
  friend bool operator==(const Provenance&, const Provenance&) = default;
};

struct GridLevel {
  // Cells along X and along Z.
  int width = 6;
  int height = 6;
  std::vector<Vehicle> vehicles;
  std::vector<Cell> barriers;
  std::vector<Pedestrian> pedestrians;
  std::vector<ClosedExit> closedExits;
  // Index of the car-out vehicle, or -1 when every vehicle has to leave.
  int carOutVehicle = -1;

  // Asset bookkeeping, not part of the rules: the level asset index (-1 when
  // unknown), the boss flag and the boss level's move budget.
  int index = -1;
  bool isBossLevel = false;
  int totalMoves = 0;
  std::optional<Provenance> generatedFrom;

  friend bool operator==(const GridLevel&, const GridLevel&) = default;
};

int LaneLength(const GridLevel& level, Axis axis);
// The row of an X-axis vehicle, the column of a Z-axis one.
int LaneOf(const Vehicle& v);
// The vehicle's first cell along its axis (column for X, row for Z).
int PositionOf(const Vehicle& v);
Cell CellOnLane(Axis axis, int lane, int position);
std::vector<Cell> VehicleCells(const Vehicle& v);
// The cells between a vehicle and the lot's edge the way it would drive out
// in direction `d` (along its own axis), nearest first.
std::vector<Cell> WayOut(const GridLevel& level, const Vehicle& v, Direction d);
// Every cell a pedestrian may stand on, in walking order, without repeats.
std::vector<Cell> RouteCells(const Pedestrian& p);
// A route cell and the axes the walker walks along through it: both at a
// corner, and both on a route of one point, where the walker stands.
struct RouteCell {
  Cell cell;
  bool alongX = false;
  bool alongZ = false;
};
// RouteCells with their axes, in the same order.
std::vector<RouteCell> RouteCellAxes(const Pedestrian& p);
bool Inside(const GridLevel& level, Cell c);
bool IsClosed(const GridLevel& level, Direction side, int lane);
// Bits the solver needs for one lot state of this level.
int StateBits(const GridLevel& level);

// Empty when the level is well formed and within the model's limits, else
// the first problem found, in words.
std::string CheckLevel(const GridLevel& level);

}  // namespace level_model
