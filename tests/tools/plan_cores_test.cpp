// The cores the plan keeps as maps: each start needs the moves the plan
// counts on, reaches the worst position it says, and stays as deep when
// mirrored or turned, as the plan lays it; and the plan lays each one once.
#include "levelgen/plan_cores.h"

#include <gtest/gtest.h>

#include <set>

#include "level_model/solver.h"
#include "level_model/state_space.h"
#include "levelgen/shipped_plan.h"

using namespace levelgen;
using namespace level_model;

namespace {

GridLevel parsed(const CoreText& map) {
  GridLevel core;
  std::string error;
  EXPECT_TRUE(ParseCoreText(map, core, error)) << error;
  return core;
}

TEST(PlanCores, EveryStartNeedsTheMovesAndReachesTheWorstItStates) {
  ASSERT_FALSE(PlanCores().empty());
  for (std::size_t c = 0; c < PlanCores().size(); ++c) {
    const PlanCore& core = PlanCores()[c];
    ASSERT_FALSE(core.starts.empty());
    for (std::size_t i = 0; i < core.starts.size(); ++i) {
      SCOPED_TRACE("core " + std::to_string(c) + " start " + std::to_string(i));
      const CoreStart& start = core.starts[i];
      if (i > 0) {
        EXPECT_LT(start.moves, core.starts[i - 1].moves);
      }
      const SpaceFigures space = MapStateSpace(parsed(start.map));
      ASSERT_TRUE(space.complete);
      EXPECT_EQ(space.startDistance, start.moves);
      EXPECT_EQ(space.worstDistance - space.startDistance, start.worse);
      EXPECT_EQ(space.deadEnds, 0u);
      for (int symmetry = 1; symmetry < 8; ++symmetry) {
        EXPECT_EQ(Solve(parsed(TurnCore(start.map, symmetry))).minMoves, start.moves)
            << "symmetry " << symmetry;
      }
    }
  }
}

// From level 35 on every level has a core, and no two lay the same core
// the same way round.
TEST(PlanCores, NoTwoLevelsOfThePlanShareACoreAsItIsLaid) {
  std::set<CoreText> laid;
  int withCore = 0;
  for (const PlannedLevel& p : ShippedPlan()) {
    if (p.target.core.empty()) continue;
    ++withCore;
    EXPECT_GE(p.index, 34);
    EXPECT_TRUE(laid.insert(p.target.core).second) << "level " << p.index + 1;
  }
  EXPECT_EQ(withCore, 66 - 34);
}

}  // namespace
