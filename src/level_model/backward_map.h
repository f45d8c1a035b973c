#pragma once
// Every winnable position of a level's pieces, found backwards from the win
// (every vehicle gone) by running the moves in reverse
// (Board::predecessors), with its distance from the win in moves: the map
// the core searches (deep_core.h, safe_climb.h) pick their starts from.
//
// A winnable position is safe when every position it reaches is winnable
// too: a player who starts there can never lose the win, whatever he plays
// (no dead end, from which only the restart helps). A position some move
// of which leads out of the map is unsafe, and so is every position one
// move before an unsafe one; a position one move before a winnable one is
// winnable, so that pass stays within the map.
#include <cstdint>
#include <vector>

#include "level_model/board.h"
#include "level_model/state_codec.h"
#include "level_model/state_table.h"

namespace level_model {

struct BackwardMap {
  // Breadth first from the win, so by distance: the deepest come last.
  std::vector<std::uint64_t> keys;
  std::vector<std::int16_t> distance;
  StateTable table{1 << 16};
  // Filled by MarkSafe, one flag per key.
  std::vector<char> safe;
};

// False (the map left part way) when it passes `maxPositions`; 0 sets no bound.
bool MapBackwards(const Board& board, const StateCodec& codec, BackwardMap& map,
                  std::uint64_t maxPositions = 0);
// Fills `map.safe`.
void MarkSafe(const Board& board, const StateCodec& codec, BackwardMap& map);

bool EveryonePresent(const StateCodec& codec, std::uint64_t key, int vehicles);

// For every position of the map, the repositioning moves (moves that take
// no vehicle out) that vehicle `carOut` needs at least before it can drive
// out, as in a car-out level of these pieces; -1 where it is gone. Found
// backwards, moves that take another vehicle out costing nothing, from the
// positions in which it can drive out at once.
std::vector<std::int16_t> CarOutRepositioning(const Board& board, const StateCodec& codec,
                                              const BackwardMap& map, int carOut);

}  // namespace level_model
