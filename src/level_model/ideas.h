#pragma once
// The ideas of a level: who blocks whom and how the block is released, read
// from the start and one shortest solution. A level's signature is the set
// of ideas its solution shows; the level set brings them in one at a time.
//
// The first six are the gadgets (gadgets.h): loop, back-up, shuttle,
// corridor, closed exit (a vehicle waits for the one edge it may leave by)
// and blocking chain. The others follow each move of the solution - what a
// repositioning move stops against, and which earlier move emptied the
// cells a move drives through (that move released it):
// - stop at closed exit: a vehicle is moved up to a closed exit and waits
//   there, out of another's way;
// - pocket: a vehicle is moved up to a barrier, out of another's way, and
//   later leaves the other way;
// - stopper: a vehicle is moved up to another vehicle that the solution
//   moves later, so the stopper has to stay until then;
// - two steps: one vehicle is moved twice the same way, held halfway by
//   something that moves on before its second step;
// - far side: a vehicle with both ends of its lane open leaves by the end
//   that had more vehicles in the way at the start, once a repositioning
//   move has cleared it;
// - swap: two vehicles release each other: a move of each empties cells
//   that a later move of the other drives through;
// - cascade: three repositioning moves of different vehicles in a row, each
//   released by the one before, not all of them walled in (that is the
//   blocking chain);
// - pedestrian: without its pedestrians the level would need fewer moves,
//   so a route closes a way the solution would otherwise take.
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
  BackUp,
  Shuttle,
  Corridor,
  ClosedExit,
  BlockingChain,
  StopAtClosedExit,
  Pocket,
  Stopper,
  TwoSteps,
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

// The ideas `solution` shows on `level` (the pedestrian idea solves the
// level without its routes, within `maxStates`).
IdeaSet FindIdeas(const GridLevel& level, const std::vector<Move>& solution,
                  std::uint64_t maxStates = 4'000'000);

}  // namespace level_model
