#pragma once
// The ideas a level is built from, as the level tool names them and the
// generator asks for them. Each is recognised from the level's start and
// its shortest solution, so that a level file alone says which it uses:
//
// - loop: at the start some vehicles block each other in a ring - each has
//   a single way out that nothing fixed closes, and the next one of the
//   ring stands on it - and the solution slides a vehicle ahead, up to what
//   blocks its way, to make room behind it;
// - back-up: the solution moves a vehicle away from the way it later
//   leaves by (or, when it never leaves, from its one open way), and only
//   away, to let another pass;
// - shuttle: the solution moves one vehicle both ways before it leaves (or
//   at all, when it never does): aside for one vehicle and back for another;
// - corridor: two or more vehicles stand in one lane with a barrier behind
//   them, so they leave by the lane's open end one after the other;
// - closed exit: a vehicle's lane is closed at one edge of the lot, and
//   the vehicle cannot leave by the other edge at the start: it must wait
//   for the one edge it can leave by;
// - blocking chain: vehicles that can never leave (both ends of their
//   lanes walled) stand one in the spare cell of the next, and the solution
//   shifts them from the far end: each shift moves into the cells the shift
//   before it vacated, and the last one clears the way of a vehicle that
//   then leaves - at least two such blockers in a row (blocking_chain.h).
#include <vector>

#include "level_model/board.h"
#include "level_model/gadget_set.h"

namespace level_model {

// The gadgets of a level and a solution that wins it.
GadgetSet FindGadgets(const GridLevel& level, const std::vector<Move>& solution);

}  // namespace level_model
