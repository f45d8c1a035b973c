// The shipped level set as a whole: made exactly by the plan, every level
// proven solvable, and the difficulty curve the game promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "level_model/dependency_chain.h"
#include "level_model/state_space.h"
#include "levelgen/commands.h"
#include "levelgen/report.h"
#include "platform/assets.h"

using namespace levelgen;
using namespace level_model;

namespace {

std::string levelsDir() {
  return platform::AssetsDirectory() + "/levels";
}

// Rows by asset index, solved once for every test here.
const std::map<int, ReportRow>& shipped() {
  static const std::map<int, ReportRow> rows = [] {
    std::map<int, ReportRow> byIndex;
    for (ReportRow& r : BuildReport(levelsDir()).rows) byIndex[r.level.index] = r;
    return byIndex;
  }();
  return rows;
}

int minMoves(int index) {
  return shipped().at(index).verdict.solution.minMoves;
}
int vehicles(int index) {
  return static_cast<int>(shipped().at(index).level.vehicles.size());
}

// On two threads, as many as the build machine has: the suite runs other
// tests beside this one.
TEST(ShippedSet, IsExactlyWhatThePlanMakes) {
  std::ostringstream out, err;
  EXPECT_EQ(ShipCommand({"--levels", levelsDir(), "--check", "--jobs", "2"}, levelsDir(), out, err),
            kExitOk)
      << err.str() << out.str();
}

// A range of the set alone: the levels before it are read back, not made.
TEST(ShippedSet, ARangeIsCheckedAloneAndABadRangeIsAUsageError) {
  std::ostringstream out, err;
  EXPECT_EQ(
      ShipCommand({"--levels", levelsDir(), "--check", "--only", "150-151"}, levelsDir(), out, err),
      kExitOk)
      << err.str();
  const std::string lines = out.str();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
  EXPECT_NE(lines.find("level_151.json"), std::string::npos) << lines;
  for (const char* bad : {"150", "a-b", "1-2-3"}) {
    std::ostringstream o, e;
    EXPECT_EQ(ShipCommand({"--check", "--only", bad}, levelsDir(), o, e), kExitUsage) << bad;
    EXPECT_NE(e.str().find("--only"), std::string::npos) << bad;
  }
}

TEST(ShippedSet, HoldsSeventySixLevelsEveryOneAccepted) {
  ASSERT_EQ(shipped().size(), 76u);
  for (const auto& [index, row] : shipped()) {
    SCOPED_TRACE(row.file);
    EXPECT_TRUE(row.verdict.accepted) << row.verdict.reason;
    const bool challenge = index >= kFirstChallengeIndex;
    EXPECT_EQ(row.level.carOutVehicle >= 0, challenge);
    EXPECT_EQ(row.level.isBossLevel, !challenge && (index + 1) % 11 == 0);
  }
}

// The three teaching levels stand in an open lot; from level 4 on a level
// needs a repositioning move, which an open lot never does (some vehicle
// can always drive out as it stands), so barriers or closed exits come
// with it. The barrier power-up still waits for level 11, and pedestrians
// come from level 16, as the pedestrian notice expects.
TEST(ShippedSet, OpenTeachingLevelsAndPedestriansFromLevelSixteen) {
  for (int i = 0; i < 66; ++i) {
    SCOPED_TRACE(i + 1);
    const GridLevel& l = shipped().at(i).level;
    EXPECT_EQ(l.barriers.empty() && l.closedExits.empty(), i + 1 <= 3);
    EXPECT_EQ(l.pedestrians.empty(), i + 1 < 16);
  }
}

// Some lots have fewer open edges: closed exits, regular levels and
// challenges alike (each is played through in the physics elsewhere).
TEST(ShippedSet, SomeLotsHaveClosedExits) {
  int regular = 0, challenges = 0;
  for (const auto& [index, row] : shipped()) {
    if (row.level.closedExits.empty()) continue;
    ++(index >= kFirstChallengeIndex ? challenges : regular);
  }
  EXPECT_GE(regular, 10);
  EXPECT_GE(challenges, 3);
}

// Levels 1 to 3 let every vehicle drive out as it stands; from level 4 on
// the shortest solution has some vehicle wait for another.
TEST(ShippedSet, FromLevelFourOnSomeVehicleWaitsForAnother) {
  for (int i = 3; i < 66; ++i) {
    SCOPED_TRACE(i + 1);
    const ReportRow& row = shipped().at(i);
    EXPECT_GE(LongestChain(row.level, row.verdict.solution.moves), 2);
  }
}

TEST(ShippedSet, BossBudgetsShrinkFromFourToOneMoveOfSlack) {
  const int slack[] = {4, 3, 3, 2, 2, 1};
  for (int b = 0; b < 6; ++b) {
    const int index = 11 * b + 10;
    EXPECT_EQ(shipped().at(index).level.totalMoves - minMoves(index), slack[b]) << index + 1;
  }
}

// Challenge c belongs to the c-th tenth of the regular levels: its car-out
// vehicle needs more repositioning moves (moves that take no vehicle out,
// on every way to the win) than any regular level there needs beyond one
// move per vehicle, which is that level's repositioning moves. The
// challenge's other moves, which drive vehicles out of its way, are not
// counted: they are the regular levels' one move per vehicle.
TEST(ShippedSet, EachChallengeIsHarderThanItsTenth) {
  for (int c = 1; c <= 10; ++c) {
    SCOPED_TRACE(c);
    const int index = kFirstChallengeIndex + c - 1;
    int hardest = 0;
    for (int level = 1; level <= 66; ++level) {
      if ((level - 1) * 10 / 66 != c - 1) continue;
      hardest = std::max(hardest, minMoves(level - 1) - vehicles(level - 1));
    }
    const SpaceFigures space = MapStateSpace(shipped().at(index).level);
    ASSERT_TRUE(space.complete);
    EXPECT_GT(space.startRepositioning, hardest);
  }
}

// Challenge c needs at least 2 + c moves that take no vehicle out before
// its car-out vehicle can leave, on every way to the win (counted over every
// position within reach), so none is won by one swipe.
TEST(ShippedSet, ChallengeCNeedsTwoPlusCRepositioningMoves) {
  for (int c = 1; c <= 10; ++c) {
    SCOPED_TRACE(c);
    const GridLevel& level = shipped().at(kFirstChallengeIndex + c - 1).level;
    const SpaceFigures space = MapStateSpace(level);
    ASSERT_TRUE(space.complete) << space.states << " positions and more";
    EXPECT_GE(space.startRepositioning, 2 + c);
    EXPECT_GT(space.startDistance, 1);
  }
}

// The stated minimum holds for a player who crosses a pedestrian's route at
// right angles while its walker is away, on every level with a route.
TEST(ShippedSet, NoLevelIsShorterForAPlayerWhoTimesARouteCrossing) {
  int withRoutes = 0;
  for (const auto& [index, row] : shipped()) {
    if (row.level.pedestrians.empty()) continue;
    SCOPED_TRACE(row.file);
    ++withRoutes;
    const int minimum = row.verdict.solution.minMoves;
    const Solution timed =
        Solve(row.level, {SolveOptions{}.maxStates, minimum - 1, PedestrianRule::TimedCrossing});
    EXPECT_EQ(timed.status, SolveStatus::GaveUp) << "won in " << timed.minMoves;
    EXPECT_LT(timed.statesExplored, SolveOptions{}.maxStates);
  }
  EXPECT_GT(withRoutes, 40);
}

}  // namespace
