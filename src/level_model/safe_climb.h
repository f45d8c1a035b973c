#pragma once
// A climb for what a shipped level needs of its puzzle: depth beyond one
// move per vehicle from a start without a dead end.
//
// The climb of deep_core.h keeps a change when the deepest position of the
// core's map needs no fewer moves, with the core's vehicles fixed. This one
// counts moves beyond one per vehicle, so that its steps may add and take
// out vehicles (a vehicle is judged by the thought it adds, not by its one
// move out); they also add and take out barriers, open and close openings,
// shift a vehicle by a cell and grow the lot by a row or a column, within
// the bounds its SafeClimbSpec gives. Now and then it takes a step one move worse, to leave
// a hill it has topped, and it ends on the best lot it saw. The start it
// ends on is the deepest safe position with every vehicle present
// (backward_map.h). Every winnable position of every map measured so far
// has been safe (no sequence of moves from it loses the win), so the steps
// are judged by the deepest position alone and safety is checked once, at
// the end.
#include <cstdint>
#include <vector>

#include "level_model/grid_level.h"

namespace level_model {

struct SafeDepth {
  // The map was complete (within its bound).
  bool complete = false;
  std::uint64_t positions = 0;
  // Moves to the win from the deepest position with every vehicle present,
  // and from the deepest such one that is safe (-1 when there is none, or
  // safety was not asked for).
  int deepest = -1;
  int safeDeepest = -1;
  // The core with its vehicles at that safe start.
  GridLevel start;
};

// Maps the core's winnable positions (up to `maxPositions`, 0: no bound)
// and finds its deepest start, and its deepest safe start when `safety` is
// asked for (a pass forwards over the map).
SafeDepth MeasureSafeDepth(const GridLevel& core, std::uint64_t maxPositions, bool safety = true);

// The same map read as a car-out level's: for each two-cell vehicle as the
// one to drive out, the position with every vehicle present that needs the
// most repositioning moves before it can (backward_map.h).
struct CarOutDepth {
  bool complete = false;
  std::uint64_t positions = 0;
  // The vehicle that needs the most, and how many; -1 when none can leave.
  int vehicle = -1;
  int repositioning = -1;
  // Moves to win that start as a regular level (every vehicle out).
  int moves = -1;
  // The core with its vehicles at that start (no car-out vehicle marked).
  GridLevel start;
};
CarOutDepth MeasureCarOutDepth(const GridLevel& core, std::uint64_t maxPositions);

struct SafeClimbSpec {
  int minWidth = 4;
  int maxWidth = 8;
  int minHeight = 4;
  int maxHeight = 8;
  int minVehicles = 4;
  int maxVehicles = 14;
  int maxBarriers = 8;
  std::vector<int> lengths{2, 2, 3};
  int steps = 1000;
  std::uint64_t maxPositions = 2'000'000;
  // Climb for a car-out level's repositioning moves (MeasureCarOutDepth)
  // instead of moves beyond one per vehicle.
  bool carOut = false;
};

struct SafeClimb {
  bool ok = false;
  // At its deepest safe start (with carOut, at its car-out start).
  GridLevel level;
  std::uint64_t positions = 0;
  // Moves from that start to the win, every vehicle out.
  int depth = 0;
  // Moves beyond one per vehicle (with carOut, the car-out vehicle's
  // repositioning moves).
  int extra = 0;
};

// Climbs from `core` (which need not be at a start), its steps drawn from `seed`.
SafeClimb ClimbSafely(GridLevel core, const SafeClimbSpec& spec, std::uint64_t seed);

}  // namespace level_model
