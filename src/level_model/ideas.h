#pragma once
// The ideas of a level: who blocks whom and how the block is released, read
// from the start and one shortest solution. A level's signature is the set
// of ideas its solution shows; the level set brings them in one at a time.
//
// Each repositioning move that empties cells a later move of another
// vehicle drives through releases that vehicle; how it does so is one idea,
// by the way the released vehicle's blocker moves (towards the end of its
// lane it later leaves by, or away from it) and what it stops against:
// - loop: the vehicles block each other in a ring at the start (gadgets.h)
//   and one slides ahead, towards its way out, to make room behind it;
// - slide ahead: the same without a ring;
// - back to a vehicle / back to a barrier / back to the edge: the blocker
//   backs away from its way out up to another vehicle, a barrier or a
//   closed exit of the lot's edge, and leaves later;
// - walled shift: the blocker can never leave (both ends of its lane are
//   walled) and shifts aside (two or more in a row are the blocking chain);
// - shuttle: one vehicle is moved both ways before it leaves;
// - two steps: one vehicle is repositioned twice the same way, held halfway
//   by something that moves on in between.
// Others read the whole solution:
// - corridor and blocking chain, as gadgets.h finds them;
// - far side: a vehicle with both ends of its lane open leaves by the end
//   that had more vehicles in the way at the start, once a repositioning
//   move has cleared it;
// - swap: two vehicles release each other, each with a repositioning move;
// - cascade: three repositioning moves of different vehicles in a row, each
//   released by the one before, not all of them walled in (that is the
//   blocking chain);
// - pedestrian: without its pedestrians the level would need fewer moves,
//   so a route closes a way the solution would otherwise take.
// A vehicle waiting for the one edge it may leave by (the gadget "closed
// exit") is no idea here: nearly every walled lot has one.
//
// One solution is read, not every shortest one, so a level whose shortest
// solutions differ may show other ideas in another of them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "level_model/board.h"

namespace level_model {

enum class Idea : std::uint8_t {
  Loop,
  SlideAhead,
  BackToVehicle,
  BackToBarrier,
  BackToEdge,
  WalledShift,
  Shuttle,
  TwoSteps,
  Corridor,
  BlockingChain,
  FarSide,
  Swap,
  Cascade,
  Pedestrian,
};
inline constexpr int kIdeaCount = 14;

using IdeaSet = std::uint32_t;
constexpr IdeaSet IdeaBit(Idea i) {
  return IdeaSet{1} << static_cast<int>(i);
}

std::string_view IdeaName(Idea i);
// The names joined by ", ", or "-" for none.
std::string IdeaList(IdeaSet set);

// Whether two levels show different ideas: each shows one the other does
// not, so neither is the other's idea with more on top (two challenges
// must differ so).
constexpr bool DifferentIdeas(IdeaSet a, IdeaSet b) {
  return (a & ~b) != 0 && (b & ~a) != 0;
}

// The ideas `solution` shows on `level` (the pedestrian idea solves the
// level without its routes, within `maxStates`).
IdeaSet FindIdeas(const GridLevel& level, const std::vector<Move>& solution,
                  std::uint64_t maxStates = 4'000'000);

}  // namespace level_model
