#pragma once
// The shipped level set as a plan: for every asset index, either a level
// made by hand (kept as it is and only checked) or the difficulty the
// generator is asked for. The curve lives here, in one place:
//
// - regular levels come in six rounds of eleven, each ending on a boss
//   level; the vehicle count climbs from 3 to 16 over the set and, up to
//   level 34, the moves beyond one per vehicle (slides that free a loop of
//   vehicles) from 0 to 3, each boss asks one more than its round and the
//   level after it one vehicle less, a breather;
// - from level 35 on a level is built round a searched core (plan_cores.h):
//   its regular levels start where a wrong move costs 6 or 7 moves (4 or 5
//   beyond one per vehicle), its bosses deeper, 8, 10 and 11 beyond;
// - barriers appear from level 11 and pedestrians from level 16, as the
//   power-up thresholds and the pedestrian notice expect;
// - from the second round on, the fourth level of a round has half of its
//   far (+Z) edge closed and the eighth half of its side (+X) edge, and
//   every third challenge its whole far edge: fewer ways out for the same
//   pieces (the exit zone begins beyond a closed exit's barrier, so a
//   vehicle stopped there stays on the lot);
// - no level is shorter for a player who crosses a pedestrian's route
//   between the walker's visits (generator.h);
// - boss levels allow their minimum plus a slack of 4, 3, 3, 2, 2, 1 moves;
// - challenge c is a car-out level laid out as a chain of 2 + c walled
//   blockers (blocking_chain.h): 2 + c repositioning moves and then the
//   car-out vehicle's drive out, more such moves than any regular level of
//   the same tenth needs.
//
// Seeds are tried from `firstSeed` on until the generator meets the target
// with a level unlike the ones before, so the set comes out the same on
// every run.
#include <cstdint>
#include <vector>

#include "level_model/generator.h"

namespace levelgen {

struct PlannedLevel {
  // Asset index: 0 to 65 for levels 1 to 66, 150 to 159 for challenges 1 to 10.
  int index = 0;
  bool handMade = false;
  // Picked from the puzzle library (library_levels.h) and laid as it is.
  bool fromLibrary = false;
  level_model::GeneratorTarget target;
  // Moves above the minimum a boss level allows; -1 on other levels.
  int bossSlack = -1;
  std::uint64_t firstSeed = 1;
  // The generator's bound on one candidate's search; a level with a core
  // has far more positions than one built from loops.
  std::uint64_t solveStates = level_model::GeneratorOptions{}.maxStatesPerSolve;
};

std::vector<PlannedLevel> ShippedPlan();
// The plan's entry for an asset index, or nullptr.
const PlannedLevel* FindPlannedLevel(const std::vector<PlannedLevel>& plan, int index);

}  // namespace levelgen
