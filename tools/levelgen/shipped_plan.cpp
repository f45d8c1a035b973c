#include "levelgen/shipped_plan.h"

#include <algorithm>
#include <array>
#include <string>

#include "level_model/embed_core.h"
#include "levelgen/library_levels.h"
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
// The moves a core level's core needs, per round of core levels: the
// regular levels' start is one from which a wrong move costs at least
// kCostlyMoves, the bosses' a deeper one.
constexpr std::array<int, 3> kRegularCoreMoves{12, 13, 13};
constexpr std::array<int, 3> kBossCoreMoves{16, 18, 19};
constexpr int kCostlyMoves = 6;
// A core level's candidates have many more positions than a loop level's.
constexpr std::uint64_t kCoreSolveStates = 600'000;

// The empty lot with the target's core laid in it: the core's vehicles and
// the barriers it brings, its own and the walls round it.
level_model::GridLevel laidCore(const GeneratorTarget& t) {
  level_model::GridLevel lot, core;
  lot.width = t.width;
  lot.height = t.height;
  lot.closedExits = t.closedExits;
  std::string error;
  if (level_model::ParseCoreText(t.core, core, error))
    level_model::EmbedCore(lot, core, t.coreAt, error);
  return lot;
}

bool isBoss(int level) {
  return level % kRoundLength == 0;
}

int coreRound(int level) {
  return (level - 1) / kRoundLength - (kFirstCoreLevel - 1) / kRoundLength;
}

int coreMoves(int level) {
  return (isBoss(level) ? kBossCoreMoves : kRegularCoreMoves)[coreRound(level)];
}

// The cores with a start of `moves` moves, a costly one unless for a boss.
std::vector<const PlanCore*> coresWith(int moves, bool boss) {
  std::vector<const PlanCore*> found;
  for (const PlanCore& core : PlanCores()) {
    const CoreStart* s = StartWithMoves(core, moves);
    if (s && (boss || s->worse >= kCostlyMoves)) found.push_back(&core);
  }
  return found;
}

// The level is built round a core in the lot's +X, +Z corner, started where
// it needs the round's moves (plan_cores.h). The regular levels that ask
// for the same moves take the cores that have such a start in turn,
// mirrored or turned another way each time round, so that no two of them
// lay a core the same way, and each boss takes another core; the vehicles
// outside the core add one move each (a loop finds no room beside a core
// and its ways out).
void addCore(PlannedLevel& p, int level) {
  const bool boss = isBoss(level);
  const int moves = coreMoves(level);
  int turn = boss ? coreRound(level) : 0;
  for (int before = kFirstCoreLevel; before < level && !boss; ++before)
    if (!isBoss(before) && coreMoves(before) == moves) ++turn;
  const std::vector<const PlanCore*> cores = coresWith(moves, boss);
  const PlanCore& core = *cores[static_cast<std::size_t>(turn) % cores.size()];
  const int symmetry = turn / static_cast<int>(cores.size()) % 8;
  const CoreStart& start = *StartWithMoves(core, moves);
  GeneratorTarget& t = p.target;
  t.closedExits.clear();
  t.core = TurnCore(start.map, symmetry);
  const int coreWidth = static_cast<int>(t.core.front().size()) - 2;
  const int coreHeight = static_cast<int>(t.core.size()) - 2;
  t.coreAt = {t.width - coreWidth, t.height - coreHeight};
  const level_model::GridLevel laid = laidCore(t);
  t.minMoves = start.moves + t.vehicles - static_cast<int>(laid.vehicles.size());
  t.barriers = static_cast<int>(laid.barriers.size()) + 1 + (level - 1) / kRoundLength;
  p.solveStates = kCoreSolveStates;
}

Lot regularLot(int level) {
  // The teaching levels after the first (made by hand in the first lot)
  // hold three vehicles: a lot their size.
  if (level <= 3 && level > 1) return {5, 5};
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
  if (level >= kFirstCoreLevel) addCore(p, level);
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
  // The levels picked from the puzzle library replace what the generator
  // would make of the same index.
  for (PlannedLevel& p : plan)
    if (!p.handMade && FindLibraryLevel(p.index)) p.fromLibrary = true;
  return plan;
}

const PlannedLevel* FindPlannedLevel(const std::vector<PlannedLevel>& plan, int index) {
  auto it = std::find_if(plan.begin(), plan.end(),
                         [index](const PlannedLevel& p) { return p.index == index; });
  return it == plan.end() ? nullptr : &*it;
}

}  // namespace levelgen
