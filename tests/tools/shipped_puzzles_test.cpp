// The shipped set as a set of puzzles, read from whatever assets ship
// (levelgen/audit.h): every level its own puzzle, at most one vehicle in
// four filler over levels 11-66, at least twelve ideas brought in one at a
// time in small levels, a curve that climbs through each round and dips
// after each boss, depth on the last round, ten challenges of which none
// shows only ideas another one shows, and pedestrians that change the
// solution on eight levels or more.
#include <gtest/gtest.h>

#include <bit>

#include "levelgen/audit.h"
#include "levelgen/ship.h"
#include "platform/assets.h"

using namespace levelgen;

namespace {

const Audit& shippedAudit() {
  static const Audit audit = [] {
    const std::string dir = platform::AssetsDirectory() + "/levels";
    std::vector<level_model::GridLevel> levels;
    for (int index = 0; index < 160; index = index == 65 ? 150 : index + 1) {
      std::string error;
      auto level = ShippedAsset(index, dir, error);
      EXPECT_TRUE(level) << error;
      if (level) levels.push_back(*level);
    }
    AuditOptions options;
    // The random player is held to the last round alone.
    options.randomFrom = 56;
    options.threads = 2;
    return AuditLevels(levels, options);
  }();
  return audit;
}

std::string problemsOf(int point) {
  std::string out;
  for (const AuditProblem& p : shippedAudit().problems)
    if (p.point == point) out += p.text + "\n";
  return out;
}

TEST(ShippedPuzzles, EveryLevelIsItsOwnPuzzle) {
  EXPECT_EQ(problemsOf(1), "");
  EXPECT_EQ(shippedAudit().distinctPuzzles, 76);
}

TEST(ShippedPuzzles, LittleFillerAndIdeasOneAtATimeInSmallLevels) {
  EXPECT_EQ(problemsOf(2), "");
  EXPECT_EQ(problemsOf(3), "");
  EXPECT_GE(std::popcount(static_cast<unsigned>(shippedAudit().ideas)), 12)
      << level_model::IdeaList(shippedAudit().ideas);
}

TEST(ShippedPuzzles, TheCurveClimbsThroughEachRoundAndDipsAfterEachBoss) {
  EXPECT_EQ(problemsOf(4), "");
}

TEST(ShippedPuzzles, DepthAtTheTopNoDeadEndsAndNoShortcutByTiming) {
  EXPECT_EQ(problemsOf(5), "");
}

TEST(ShippedPuzzles, ChallengesNeedTwoPlusCRepositioningMovesAndDifferInTheirIdeas) {
  EXPECT_EQ(problemsOf(6), "");
}

TEST(ShippedPuzzles, PedestriansChangeTheSolutionOnEightLevels) {
  EXPECT_EQ(problemsOf(7), "");
}

}  // namespace
