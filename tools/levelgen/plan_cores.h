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

// The deepest start of the core whose worst position is at least
// `minWorse` moves farther, or its start with the worst farthest.
const CoreStart& DeepestWithWorse(const PlanCore& core, int minWorse);

// The map mirrored left to right and/or top to bottom: the same puzzle,
// as deep, with another look.
level_model::CoreText MirrorCore(const level_model::CoreText& map, bool acrossX, bool acrossZ);

}  // namespace levelgen
