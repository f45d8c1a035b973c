// The cores the plan keeps as maps: each start needs the moves the plan
// counts on, reaches the worst position it says, and stays as deep when
// mirrored, as the plan lays it.
#include "levelgen/plan_cores.h"

#include <gtest/gtest.h>

#include "level_model/solver.h"
#include "level_model/state_space.h"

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
      for (int mirror = 1; mirror < 4; ++mirror) {
        EXPECT_EQ(Solve(parsed(MirrorCore(start.map, mirror & 1, mirror & 2))).minMoves,
                  start.moves)
            << "mirror " << mirror;
      }
    }
  }
}

TEST(PlanCores, TheDeepestStartWithAWorstPositionFarEnough) {
  const PlanCore core{{{{}, 19, 0}, {{}, 16, 3}, {{}, 13, 6}, {{}, 12, 7}}};
  EXPECT_EQ(DeepestWithWorse(core, 0).moves, 19);
  EXPECT_EQ(DeepestWithWorse(core, 2).moves, 16);
  EXPECT_EQ(DeepestWithWorse(core, 6).moves, 13);
  // None reaches that far: the start with the farthest worst.
  EXPECT_EQ(DeepestWithWorse(core, 9).moves, 12);
}

}  // namespace
