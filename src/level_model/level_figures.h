#pragma once
// What a level asks of a player, measured from the level alone: its
// minimum and the moves beyond driving vehicles out, the longest chain of
// moves that wait for each other, the gadgets it uses, whether timing a
// crossing of a pedestrian's route shortens it, how much worse than the
// start a position within reach can be, whether one is a dead end, and how
// long a player who moves at random takes.
#include <cstdint>

#include "level_model/gadget_set.h"
#include "level_model/random_player.h"
#include "level_model/solver.h"
#include "level_model/state_space.h"

namespace level_model {

struct FigureOptions {
  // Bounds of the solver and of the map of positions.
  std::uint64_t maxStates = SolveOptions{}.maxStates;
  std::uint64_t maxSpaceStates = SpaceOptions{}.maxStates;
  RandomPlayOptions random;
};

struct LevelFigures {
  // The shortest solution, by the rule that routes are walls.
  Solution solution;
  // Moves that take no vehicle out, the least any way to the win needs;
  // on a regular level the minimum less one move per vehicle. -1 when not known.
  int extra = -1;
  int chain = 0;
  GadgetSet gadgets = 0;
  // The minimum for a player who times the crossings of routes (board.h).
  int timedMinMoves = -1;
  SpaceFigures space;
  // How many moves farther from the win than the start the worst position
  // within reach is; -1 when the map is incomplete.
  int worstGap = -1;
  RandomPlayFigures random;
  // The random player's moves over the minimum.
  double randomRatio = 0;
};

LevelFigures MeasureLevel(const GridLevel& level, const FigureOptions& options = {});

}  // namespace level_model
