#pragma once
// The generator's way to a move beyond one per vehicle. Without fixed
// obstacles every level is cleared by driving vehicles out in some order
// (the vehicle reaching farthest towards any edge can always leave). A loop
// of four vehicles walled in on their far sides breaks that:
//
//        c1 ->|       c0 drives only +u, into c1; c1 only +v, into c2;
//   c3   c1   |       c2 only -u, into c3; c3 only -v, into c0.
//   c3 c2 c2 -|       None can leave first, but c0 has room to slide up to
//   |c0 c0 .  c1      c1 and so uncover c3's way: c0 slides, c3, c2, c1
//   |                 and c0 drive out - five moves for four vehicles.
//
// (The sketch is one of the eight turns and mirror images the loop is built
// in; "|" are the walls - barriers, pedestrian routes or closed exits.)
#include <vector>

#include "level_model/grid_level.h"
#include "level_model/level_random.h"

namespace level_model {

// Adds one loop at a random place where it fits, c0 first, walling far
// sides with barriers from `barrierBudget` where nothing walls them yet; c0
// is `firstLength` long when that is above 0. False, with the level
// unchanged, when no place fitted. Whether the loop really costs a move
// more is for the solver to tell.
bool AddLoop(GridLevel& level, LevelRandom& random, const std::vector<int>& lengths,
             int& barrierBudget, int firstLength = 0);

}  // namespace level_model
