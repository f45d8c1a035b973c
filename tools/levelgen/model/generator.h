#pragma once
// Makes a level of a given difficulty from a seed. It starts from a random
// lot (pedestrian routes, barriers, then vehicles on free cells) and climbs:
// each step changes one thing - moves, turns or shifts a vehicle, moves a
// barrier or a route - solves the result and keeps it when its minimum
// number of moves is no farther from the target. After a long run without
// progress it starts again from a fresh random lot. Every choice comes from
// LevelRandom, so a seed and a target always give the same level.
#include <cstdint>
#include <string>

#include "levelgen/model/generator_target.h"
#include "levelgen/model/grid_level.h"
#include "levelgen/model/solver.h"

namespace levelgen {

struct GeneratorOptions {
  // Candidate levels solved before giving up.
  int maxIterations = 20000;
  // Search bound for one candidate.
  std::uint64_t maxStatesPerSolve = 30'000;
  // Candidates without progress before starting from a fresh lot.
  int restartAfter = 400;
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
std::string checkTarget(const GeneratorTarget& target);

Generated generateLevel(const GeneratorTarget& target, std::uint64_t seed,
                        const GeneratorOptions& options = {});

}  // namespace levelgen
