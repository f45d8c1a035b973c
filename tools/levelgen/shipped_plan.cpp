#include "levelgen/shipped_plan.h"

#include <algorithm>
#include <array>
#include <string>

#include "level_model/embed_core.h"
#include "levelgen/plan_cores.h"

namespace levelgen {

using level_model::ClosedExit;
using level_model::Direction;
using level_model::GeneratorTarget;

namespace {

constexpr int kRegularLevels = 66;
constexpr int kRoundLength = 11;
constexpr int kChallenges = 10;
constexpr int kFirstChallengeIndex = 150;
constexpr std::array<int, 6> kBossSlack{4, 3, 3, 2, 2, 1};

struct Lot {
  int width;
  int height;
};

constexpr int kFirstOrderedLevel = 4;
// Places in a round (0 to 10) whose lot has one edge closed along its
// whole length: fewer ways out for the same pieces.
constexpr int kFarEdgeClosed = 3;
constexpr int kSideEdgeClosed = 7;
// Every third challenge has its far edge closed.
constexpr int kChallengesPerClosedEdge = 3;

// Closes the first `lanes` openings of an edge, all of them when 0.
void closeEdge(GeneratorTarget& t, Direction side, int lanes = 0) {
  const bool acrossX = side == Direction::PositiveZ || side == Direction::NegativeZ;
  if (lanes == 0) lanes = acrossX ? t.width : t.height;
  for (int lane = 0; lane < lanes; ++lane) t.closedExits.push_back(ClosedExit{side, lane});
}

// From this level on a searched core (plan_cores.h) is the level's heart;
// level 34, the breather after a boss, is still made of loops.
constexpr int kFirstCoreLevel = 35;
// A wrong move on a regular core level costs at least this many moves; the
// three core bosses leave less room for one, the last none.
constexpr int kCostlyMoves = 6;
constexpr std::array<int, 3> kBossWorse{3, 1, 0};
// A core level's candidates have many more positions than a loop level's.
constexpr std::uint64_t kCoreSolveStates = 600'000;

// The barriers a core brings into the lot: its own and the walls round it.
int coreBarriers(const GeneratorTarget& t) {
  level_model::GridLevel lot, core;
  lot.width = t.width;
  lot.height = t.height;
  lot.closedExits = t.closedExits;
  std::string error;
  if (!level_model::ParseCoreText(t.core, core, error) ||
      !level_model::EmbedCore(lot, core, t.coreAt, error)) {
    return 0;
  }
  return static_cast<int>(lot.barriers.size());
}

// The level is built round a core in the lot's +X, +Z corner. Each core
// has starts from deep to costly (plan_cores.h): the regular levels take one
// from which a wrong move costs at least kCostlyMoves (one more in the first
// core round, where the start itself is shallower), the boss levels deeper
// ones, the last boss the deepest. The cores come round in turn, mirrored a
// different way each time round, and the vehicles outside the core add one
// move each (a loop finds no room beside a core and its ways out).
void addCore(PlannedLevel& p, int level, bool boss, int round) {
  const std::vector<PlanCore>& cores = PlanCores();
  const int turn = level - kFirstCoreLevel;
  const PlanCore& core = cores[static_cast<std::size_t>(turn) % cores.size()];
  const int mirror = turn / static_cast<int>(cores.size());
  const int coreRound = round - (kFirstCoreLevel - 1) / kRoundLength;
  const int minWorse = boss ? kBossWorse[coreRound] : kCostlyMoves + (coreRound == 0 ? 1 : 0);
  const CoreStart& start = DeepestWithWorse(core, minWorse);
  GeneratorTarget& t = p.target;
  t.closedExits.clear();
  t.core = MirrorCore(start.map, mirror & 1, mirror & 2);
  const int coreWidth = static_cast<int>(t.core.front().size()) - 2;
  const int coreHeight = static_cast<int>(t.core.size()) - 2;
  t.coreAt = {t.width - coreWidth, t.height - coreHeight};
  level_model::GridLevel pieces;
  std::string error;
  level_model::ParseCoreText(t.core, pieces, error);
  const int coreVehicles = static_cast<int>(pieces.vehicles.size());
  t.minMoves = start.moves + t.vehicles - coreVehicles;
  t.barriers = coreBarriers(t) + 1 + round;
  p.solveStates = kCoreSolveStates;
}

Lot regularLot(int level) {
  if (level <= 10) return {6, 8};
  if (level <= 33) return {7, 10};
  return {8, 12};
}

PlannedLevel regular(int level) {
  const int round = (level - 1) / kRoundLength;
  const int place = (level - 1) % kRoundLength;
  const bool boss = place == kRoundLength - 1;
  PlannedLevel p;
  p.index = level - 1;
  p.firstSeed = 1000u * static_cast<std::uint64_t>(level);
  GeneratorTarget& t = p.target;
  t.width = regularLot(level).width;
  t.height = regularLot(level).height;
  t.vehicles = 3 + (13 * (level - 1) + 32) / 65;
  if (place == 0 && round > 0) --t.vehicles;
  int extra = level <= 10 ? 0 : 1 + (level - 11) * 3 / 55;
  if (boss) ++extra;
  if (place == 0 && round > 0 && extra > 1) --extra;
  extra = std::min(extra, t.vehicles / 4);
  t.minMoves = t.vehicles + extra;
  t.barriers = level <= 10 ? 0 : 4 * extra + 1 + round;
  t.pedestrians = level < 16 ? 0 : level <= 40 ? 1 : 2;
  if (level <= 5) {
    t.lengths = {2};
  } else if (level <= 20) {
    t.lengths = {2, 2, 2, 3};
  } else {
    t.lengths = {2, 2, 3};
  }
  // From level 4 on, some vehicle waits for another.
  if (level >= kFirstOrderedLevel) t.minChain = 2;
  if (round > 0 && place == kFarEdgeClosed) closeEdge(t, Direction::PositiveZ, t.width / 2);
  if (round > 0 && place == kSideEdgeClosed) closeEdge(t, Direction::PositiveX, t.height / 2);
  if (boss) p.bossSlack = kBossSlack[round];
  if (level >= kFirstCoreLevel) addCore(p, level, boss, round);
  return p;
}

PlannedLevel challenge(int c) {
  PlannedLevel p;
  p.index = kFirstChallengeIndex + c - 1;
  p.firstSeed = 1000u * static_cast<std::uint64_t>(p.index);
  GeneratorTarget& t = p.target;
  t.carOut = true;
  t.width = c <= 3 ? 6 : c <= 6 ? 7 : 8;
  t.height = c <= 3 ? 8 : c <= 6 ? 10 : 12;
  // 2 + c walled blockers on the car-out vehicle's way, each shifted once
  // before it can leave, and three ordinary vehicles besides.
  const int links = 2 + c;
  t.vehicles = links + 4;
  t.minMoves = links + 1;
  t.minChain = t.minMoves;
  t.barriers = 2 * links;
  t.pedestrians = c >= 4 ? 1 : 0;
  t.lengths = {2, 2, 2, 3};
  t.carOutLength = 2;
  if (c % kChallengesPerClosedEdge == 0) closeEdge(t, Direction::PositiveZ);
  return p;
}

}  // namespace

std::vector<PlannedLevel> ShippedPlan() {
  std::vector<PlannedLevel> plan;
  // Level 1 is the tutorial's, made by hand: three vehicles, each free to go.
  PlannedLevel first;
  first.index = 0;
  first.handMade = true;
  plan.push_back(first);
  for (int level = 2; level <= kRegularLevels; ++level) plan.push_back(regular(level));
  for (int c = 1; c <= kChallenges; ++c) plan.push_back(challenge(c));
  return plan;
}

const PlannedLevel* FindPlannedLevel(const std::vector<PlannedLevel>& plan, int index) {
  auto it = std::find_if(plan.begin(), plan.end(),
                         [index](const PlannedLevel& p) { return p.index == index; });
  return it == plan.end() ? nullptr : &*it;
}

}  // namespace levelgen
