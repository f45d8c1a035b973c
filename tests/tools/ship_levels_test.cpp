// Making planned levels on several threads gives what making them one
// after another gives, including when a level's first seed repeats an
// earlier level and it has to take the next one.
#include <gtest/gtest.h>

#include "levelgen/ship.h"

using namespace levelgen;
using level_model::GridLevel;

namespace {

// A small plan whose second and fourth entries ask exactly what the first
// does, from the same seed: the first seed that meets the target gives the
// first entry's level, so those entries must move on to later seeds.
std::vector<PlannedLevel> repeatingPlan() {
  PlannedLevel p;
  p.target.width = 6;
  p.target.height = 8;
  p.target.vehicles = 4;
  p.target.minMoves = 4;
  p.target.lengths = {2};
  p.firstSeed = 40;
  PlannedLevel other = p;
  other.target.vehicles = 5;
  other.target.minMoves = 5;
  std::vector<PlannedLevel> plan{p, p, other, p};
  for (int i = 0; i < static_cast<int>(plan.size()); ++i) plan[i].index = i + 1;
  return plan;
}

TEST(ShipLevels, ThreadsChangeNothingAndARepeatTakesTheNextSeed) {
  const std::vector<PlannedLevel> plan = repeatingPlan();
  std::vector<ShippedLevel> oneByOne;
  std::vector<GridLevel> earlier;
  for (const PlannedLevel& p : plan) {
    oneByOne.push_back(ShipLevel(p, earlier, ""));
    ASSERT_TRUE(oneByOne.back().ok) << oneByOne.back().problem;
    earlier.push_back(oneByOne.back().level);
  }
  EXPECT_GT(oneByOne[1].seed, oneByOne[0].seed);
  EXPECT_GT(oneByOne[3].seed, oneByOne[1].seed);
  for (int threads : {1, 3, 8}) {
    SCOPED_TRACE(threads);
    const std::vector<ShippedLevel> made = ShipLevels(plan, {}, "", threads);
    ASSERT_EQ(made.size(), plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
      EXPECT_TRUE(made[i].ok) << made[i].problem;
      EXPECT_EQ(made[i].seed, oneByOne[i].seed) << i;
      EXPECT_EQ(made[i].assetText, oneByOne[i].assetText) << i;
    }
  }
}

}  // namespace
