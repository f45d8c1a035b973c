// The core search on small walled lots: the start it picks is the deepest
// position with every vehicle present, as the forward solver measures it.
#include "level_model/deep_core.h"

#include <gtest/gtest.h>

#include "level_builders.h"
#include "level_model/board.h"
#include "level_model/solver.h"
#include "level_model/state_space.h"

using namespace level_model;

namespace {

constexpr std::uint64_t kSeeds = 6;

// No position reachable from the level's start with every vehicle present
// is farther from the win than the start.
void expectDeepestReachable(const GridLevel& level) {
  const StateSpace space(level);
  ASSERT_TRUE(space.complete());
  const int depth = space.distance(0);
  for (std::size_t i = 0; i < space.size(); ++i) {
    if (space.board().present(space.state(i)) == space.board().vehicleCount()) {
      EXPECT_LE(space.distance(i), depth) << "position " << i;
    }
  }
}

struct CoreCase {
  const char* name;
  CoreSpec spec;
};

class CoreSearch : public testing::TestWithParam<CoreCase> {};

TEST_P(CoreSearch, StartIsTheDeepestFullPositionAndTheSolverAgrees) {
  CoreSpec spec = GetParam().spec;
  spec.minCostly = 0;
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    GridLevel core;
    if (!DrawCore(spec, seed, core)) continue;
    ASSERT_EQ(CheckLevel(core), "");
    EXPECT_EQ(static_cast<int>(core.vehicles.size()), spec.vehicles);
    const Board board(core);
    for (int i = 0; i < board.vehicleCount(); ++i) EXPECT_FALSE(board.walledIn(board.start(), i));

    const DeepCore deep = DeepenCore(core, spec);
    if (!deep.ok) continue;  // the deepest start reaches a dead end
    EXPECT_EQ(deep.depth, deep.deepest);
    EXPECT_GT(deep.positions, 1u);
    EXPECT_EQ(deep.level.vehicles.size(), core.vehicles.size());
    const Solution solution = Solve(deep.level);
    ASSERT_EQ(solution.status, SolveStatus::Solved);
    EXPECT_EQ(solution.minMoves, deep.depth);
    const SpaceFigures f = MapStateSpace(deep.level);
    EXPECT_EQ(f.worstDistance - f.startDistance, deep.worse);
    EXPECT_EQ(f.deadEnds, 0u);
    expectDeepestReachable(deep.level);
    ++checked;
  }
  EXPECT_GE(checked, 2) << "of " << kSeeds << " seeds";
}

INSTANTIATE_TEST_SUITE_P(SmallCores, CoreSearch,
                         testing::Values(CoreCase{"FiveByFive", {5, 5, 5, 2, 4, {2}}},
                                         CoreCase{"SixBySixLongOnes", {6, 6, 6, 2, 5, {2, 3}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoreSearch, SameSeedSameCoreAndTheLoopIsNoDeeperThanItsMap) {
  const CoreSpec spec{5, 5, 5, 2, 4, {2}};
  GridLevel a, b;
  ASSERT_TRUE(DrawCore(spec, 3, a));
  ASSERT_TRUE(DrawCore(spec, 3, b));
  EXPECT_EQ(a, b);

  // The loop's own start needs five moves, so the deepest position of its
  // pieces needs at least five.
  CoreSpec any;
  any.minCostly = 0;
  const DeepCore loop = DeepenCore(level_builders::LoopLevel(), any);
  EXPECT_GE(loop.deepest, 5);
  // A wrong move that costs more than the whole map is deep is never found.
  any.minCostly = loop.deepest + 1;
  EXPECT_FALSE(DeepenCore(level_builders::LoopLevel(), any).ok);
}

// The climb never ends shallower than the core it starts from, a seed
// always climbs the same way, and a few hundred steps find a deeper core
// than the draw (seed 4 here: its draw needs 6 moves, the climb 7).
TEST(CoreSearch, ClimbDeepensTheDrawnCoreTheSameWayEveryTime) {
  CoreSpec spec{5, 5, 6, 1, 6, {2}};
  spec.minCostly = 0;
  spec.allowDeadEnds = true;
  const ClimbOptions options{400, 200'000};
  for (std::uint64_t seed : {3u, 4u}) {
    SCOPED_TRACE(seed);
    GridLevel drawn;
    ASSERT_TRUE(DrawCore(spec, seed, drawn));
    const DeepCore first = DeepenCore(drawn, spec);
    const DeepCore climbed = ClimbCore(spec, seed, options);
    ASSERT_TRUE(climbed.ok);
    EXPECT_GE(climbed.depth, first.depth);
    if (seed == 4) {
      EXPECT_GT(climbed.depth, first.depth);
    }
    EXPECT_EQ(Solve(climbed.level).minMoves, climbed.depth);
    EXPECT_EQ(ClimbCore(spec, seed, options).level, climbed.level);
  }
}

}  // namespace
