#pragma once
// The level set audited as a set of puzzles, from whatever levels it holds:
// every level its own puzzle, little filler, ideas brought in one at a time
// in small levels, a curve that climbs through each round and dips after
// each boss, depth at the top, ten challenges that differ in their ideas
// (each pair: each shows an idea the other does not,
// level_model::DifferentIdeas) and pedestrians that are part of some
// puzzles. `levelgen audit` prints it level by level;
// a test holds the shipped assets to it.
//
// Levels are taken in the order a player meets them: the regular levels,
// with challenge c after regular level 10c (it opens there), and challenges
// 7 to 10, which open once level 66 is done, at the end.
#include <string>
#include <vector>

#include "level_model/ideas.h"
#include "level_model/puzzle_identity.h"

namespace levelgen {

struct AuditRow {
  level_model::GridLevel level;
  level_model::Essence essence;
  int minMoves = -1;
  int vehicles = 0;
  // Moves beyond one per vehicle (regular levels).
  int extra = 0;
  level_model::IdeaSet ideas = 0;
  // Ideas no level before it (in the playing order) showed.
  level_model::IdeaSet fresh = 0;
  // Minimum of the level without its pedestrians (-1 when it has none).
  int withoutPedestrians = -1;
  // A seeded random player's mean moves over the minimum; 0 when not measured.
  double randomRatio = 0;
  // The other level whose puzzle this one is (its asset index), or -1.
  int sameAs = -1;
};

struct AuditOptions {
  // Plays the random player on every level (seconds more); the depth
  // points then check it on the last round.
  bool random = true;
  // The first regular level the random player plays (challenges too when 1).
  int randomFrom = 1;
  // How far into a solution a copy may start ("k moves, then level N").
  int maxSkip = 40;
  int threads = 1;
};

// A point of the set that a level (or the set) misses: 1 distinct puzzles,
// 2 filler, 3 ideas, 4 the curve, 5 depth (dead ends and timed crossings
// among it), 6 challenges, 7 pedestrians.
struct AuditProblem {
  int point = 0;
  std::string text;
};

struct Audit {
  // In the playing order.
  std::vector<AuditRow> rows;
  // Each point that fails, in words, naming the level.
  std::vector<AuditProblem> problems;
  int distinctPuzzles = 0;
  level_model::IdeaSet ideas = 0;
};

// `levels` by asset index (0 to 65, 150 to 159) in any order.
Audit AuditLevels(const std::vector<level_model::GridLevel>& levels, const AuditOptions& options);

// "12", or "C3" for a challenge: the level as players know it.
std::string LevelName(int index);

}  // namespace levelgen
