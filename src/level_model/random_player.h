#pragma once
// A player who knows the rules but not the puzzle: from the start it makes
// one allowed move after another, each picked with equal chance among the
// moves that change something, until the level is won. How many moves that
// takes, against the minimum, says how much a level punishes moves made
// without a plan. Seeded, so that a figure can be checked again.
#include <cstdint>

#include "level_model/grid_level.h"

namespace level_model {

struct RandomPlayOptions {
  // Games played; each has its own seed, drawn from the first.
  int games = 24;
  std::uint64_t seed = 1;
  // A game still going after this many moves counts with this many.
  int maxMoves = 20'000;
};

struct RandomPlayFigures {
  // Moves a game took, on average over the games.
  double meanMoves = 0;
  // Games that reached maxMoves without a win.
  int unfinished = 0;
};

RandomPlayFigures PlayRandomly(const GridLevel& level, const RandomPlayOptions& options = {});

}  // namespace level_model
