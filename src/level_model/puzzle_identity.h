#pragma once
// Whether two levels are the same puzzle, whatever lot they stand in.
//
// - Filler: a vehicle that can drive out in one move from the start and
//   whose leaving first still begins a shortest solution. It adds a move
//   but no thought, so the comparisons below leave it out: a level's
//   essence is the level with its filler taken out, one vehicle at a time
//   (each time the minimum falls by exactly one).
// - Transfer: a shortest solution of one essence, from its start or from a
//   few moves into it, mapped onto another essence through one of the 8
//   symmetries of the grid and a shift (vehicles matched by the cells they
//   cover: so by lane, position and length), wins the other one within its
//   minimum. Every vehicle of the other essence must be matched; the mapped
//   moves of vehicles it does not have are skipped, and the vehicles left
//   at the end may drive out. Such a pair is one puzzle: a player who has
//   solved the one has solved the other, or "k moves, then the other".
//
// Only the given solution is mapped (the solver's), not every shortest one:
// a pair whose puzzles share some other shortest solution is not caught.
#include <optional>
#include <vector>

#include "level_model/board.h"
#include "level_model/solver.h"

namespace level_model {

struct Essence {
  GridLevel level;
  // Indices, in the level given, of the vehicles taken out as filler.
  std::vector<int> filler;
  // The essence's minimum and the solver's shortest solution of it.
  Solution solution;
};

// The level without its filler; `solution.status` is not Solved when the
// level (or the search within `options`) is not.
Essence EssenceOf(const GridLevel& level, const SolveOptions& options = {});

// One of the 8 symmetries of the grid: a turn by `quarterTurns` quarters
// after an optional mirror across the X axis (x -> -x).
struct GridSymmetry {
  bool mirror = false;
  int quarterTurns = 0;
};
inline constexpr int kGridSymmetries = 8;
GridSymmetry SymmetryNumber(int k);

struct TransferMatch {
  GridSymmetry symmetry;
  // Moves of the solution skipped before the mapped rest begins.
  int skipped = 0;
  // Moves the mapped solution, and the vehicles left to drive out, took.
  int moves = 0;
};

// Whether `from`'s solution (from its start, or from up to `maxSkip` moves
// into it) solves `to` within `to`'s minimum, as the file's comment says.
std::optional<TransferMatch> SolutionTransfers(const Essence& from, const Essence& to, int maxSkip);

}  // namespace level_model
