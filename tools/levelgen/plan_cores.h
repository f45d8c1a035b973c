#pragma once
// The searched cores the late levels are built round (deep_core.h). A
// climb takes minutes, so each core was found once by `levelgen core
// --climb` and is kept here as maps (core_text.h) of some starts of its
// pieces: its deepest, and shallower ones from which the player can wander
// to positions farther from the win than the start, the costly wrong moves
// (`levelgen core --from CORE.json --costly C`).
#include <vector>

#include "level_model/core_text.h"

namespace levelgen {

struct CoreStart {
  level_model::CoreText map;
  // Moves the start needs, and how many more the worst position it can
  // reach needs; a test checks both against the solver.
  int moves = 0;
  int worse = 0;
};

struct PlanCore {
  // Deepest first.
  std::vector<CoreStart> starts;
};

const std::vector<PlanCore>& PlanCores();

// The core's start that needs `moves` moves, or nullptr.
const CoreStart* StartWithMoves(const PlanCore& core, int moves);

// The map turned by one of the eight symmetries of a square (0 leaves it
// as it is): bit 0 mirrors it left to right, bit 1 top to bottom, and bit 2
// first swaps its rows and columns when it is square. The same puzzle, as
// deep, with another look.
level_model::CoreText TurnCore(const level_model::CoreText& map, int symmetry);

}  // namespace levelgen
