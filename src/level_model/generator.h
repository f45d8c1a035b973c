#pragma once
// Makes a level of a given difficulty from a seed.
//
// A minimum beyond one move per vehicle needs vehicles that block each
// other for good unless one of them slides aside first, and that only
// happens where barriers, routes or closed exits wall them in: random lots
// almost never have it. So the generator builds the lot piece by piece,
// asking the solver after each piece whether it added what it was meant to:
// pedestrian routes first, then one loop (loop_gadget.h) per move wanted
// beyond one per vehicle, then vehicles across the ways out of vehicles that
// can leave (each one more move, and an order to find), then the remaining
// barriers where they change nothing - all of them round the target's
// core when it has one (a searched part laid first and never moved,
// deep_core.h, which leaves no room for loops). A car-out level starts from its
// car-out vehicle - in a loop, or walled off on one side - and grows the
// vehicles on its way out until the target is reached - unless it asks for
// a chain of waiting moves (minChain above 1): then its depth is laid out
// as a chain of walled blockers (chain_generator.h) and no climb is needed.
//
// When the built lot misses the target, a hill climb takes over: each step
// changes one thing (moves, turns or shifts a vehicle, moves a barrier or a
// route), solves the result and keeps it when it is no farther from the
// target; after a while without progress a fresh lot is built. A level
// that meets the target is still turned down when a player who crosses a
// pedestrian's route between the walker's visits (board.h, TimedCrossing)
// wins it in fewer moves: the stated minimum holds for every player. Every choice
// comes from LevelRandom, so a seed and a target always give the same level.
#include <cstdint>
#include <string>

#include "level_model/generator_target.h"
#include "level_model/grid_level.h"
#include "level_model/solver.h"

namespace level_model {

struct GeneratorOptions {
  // Candidate levels solved before giving up.
  int maxIterations = 20000;
  // Search bound for one candidate.
  std::uint64_t maxStatesPerSolve = 30'000;
  // Candidates without progress before starting from a fresh lot.
  int restartAfter = 100;
};

struct Generated {
  // The level meets the target exactly and passes validateLevel.
  bool ok = false;
  // The level found (the closest one when not ok), with its provenance.
  GridLevel level;
  Solution solution;
  int iterations = 0;
  // Why there is no level, when not ok.
  std::string problem;
};

// Empty when the target can be asked for, else why not.
std::string CheckTarget(const GeneratorTarget& target);

Generated GenerateLevel(const GeneratorTarget& target, std::uint64_t seed,
                        const GeneratorOptions& options = {});

}  // namespace level_model
