#pragma once
// A small walled lot searched exhaustively for its deepest start: the part
// of a level that makes it deep.
//
// Random starts sit near the win. Depth comes from positions that only a
// long, exact sequence untangles, and from the positions around them,
// where a wrong move costs (a vehicle that leaves early loses its job as
// the stopper another one needs, since vehicles only stop against
// obstacles). Such positions are found by search, not by construction: for
// a fixed wall layout and fixed lanes, every position from which the win
// (every vehicle gone) can be reached is mapped backwards from the win with
// Board::predecessors, and the start is a position with every vehicle
// present that is far from the win and from which the player can still
// wander to a position a good deal farther (a wrong move that costs).
//
// A core is a lot of a few cells a side whose edge is closed but for a few
// openings, holding a handful of vehicles on lanes that reach an opening;
// it has some 10^4 to 10^6 winnable positions, which a backward
// breadth-first pass maps in milliseconds to a second. Every choice comes
// from LevelRandom, so a seed and a spec always give the same core.
#include <cstdint>
#include <vector>

#include "level_model/grid_level.h"

namespace level_model {

struct CoreSpec {
  int width = 6;
  int height = 6;
  int vehicles = 7;
  // Barriers inside the core.
  int barriers = 3;
  // Lane openings of the core's edge left open; every other one is closed.
  int openings = 4;
  std::vector<int> lengths{2, 2, 3};
  // The start must let the player reach a winnable position at least this
  // many moves farther from the win than the start itself.
  int minCostly = 6;
  // Whether the start may reach positions from which the win is lost (the
  // restart button is the way out of one).
  bool allowDeadEnds = false;
  // The deepest candidates tried for minCostly, farthest first.
  int candidates = 64;
};

struct DeepCore {
  // A start was found: every vehicle present, minCostly met, and no
  // reachable dead end unless allowed.
  bool ok = false;
  // The core with its vehicles at the start found.
  GridLevel level;
  // Winnable positions of the core's pieces (the backward map).
  std::uint64_t positions = 0;
  // Moves from the start to the win.
  int depth = 0;
  // The farthest reachable position's distance beyond the start's.
  int worse = 0;
  // Dead ends reachable from the start.
  std::uint64_t deadEnds = 0;
  // The deepest position with every vehicle present, whether it was taken or not.
  int deepest = 0;
};

// Draws the core's walls, lanes and vehicles from `seed`; false when the
// draw found no room (every vehicle must have a lane that reaches an opening).
bool DrawCore(const CoreSpec& spec, std::uint64_t seed, GridLevel& core);

// Maps the core's winnable positions and picks its start.
DeepCore DeepenCore(const GridLevel& core, const CoreSpec& spec);

// Random cores are shallow (their deepest start needs one or two moves
// beyond one per vehicle), so the search climbs: from the core drawn from
// `seed`, each step moves a barrier, swaps an opening for a closed one or
// redraws a vehicle, maps the result and keeps it when its deepest start
// is no shallower; `steps` bounds the climb and `maxPositions` the map of
// one step (a bigger map is not kept). The result holds the core reached,
// deepened by DeepenCore with `spec`; not ok when `seed` draws no core.
struct ClimbOptions {
  int steps = 1000;
  std::uint64_t maxPositions = 2'000'000;
};
DeepCore ClimbCore(const CoreSpec& spec, std::uint64_t seed, const ClimbOptions& options = {});
// The same climb from a core of one's own (one found before, to go on
// with), its steps drawn from `seed`.
DeepCore ClimbFrom(GridLevel core, const CoreSpec& spec, std::uint64_t seed,
                   const ClimbOptions& options = {});

}  // namespace level_model
