#pragma once
// How many moves of a solution have to come one after another: a move
// needs an earlier one when that one changed a cell the move uses - moved a
// vehicle off its way or out of the lot, or into the place it stops
// against, or put its own vehicle where it starts. The longest chain of
// such needs is 1 when every vehicle could simply drive out in any order,
// and grows with every vehicle that has to wait for another.
#include <vector>

#include "level_model/board.h"

namespace level_model {

// The longest chain of the moves of `solution`, played from the start; 0
// for no moves. Moves after one the rules refuse are not counted.
int LongestChain(const GridLevel& level, const std::vector<Move>& solution);

}  // namespace level_model
