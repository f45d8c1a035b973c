// The safe start of a core's map and the climb for it: a position is
// marked safe exactly when it reaches no dead end, and the start found is
// the deepest safe one with every vehicle present.
#include "level_model/safe_climb.h"

#include <gtest/gtest.h>

#include "level_model/backward_map.h"
#include "level_model/deep_core.h"
#include "level_model/solver.h"
#include "level_model/state_space.h"

using namespace level_model;

namespace {

// Small walled lots drawn from seeds, each a map of some thousands of
// positions.
std::vector<GridLevel> smallCores() {
  std::vector<GridLevel> cores;
  const CoreSpec spec{5, 5, 6, 2, 5, {2, 2, 3}};
  for (std::uint64_t seed = 1; cores.size() < 4 && seed < 40; ++seed) {
    GridLevel core;
    if (DrawCore(spec, seed, core)) cores.push_back(core);
  }
  return cores;
}

// No map measured yet has held an unsafe position (one from which some
// sequence of moves loses the win): the marks agree with the state space
// of each position, whichever they are.
TEST(SafeDepth, APositionIsSafeExactlyWhenNoDeadEndIsWithinItsReach) {
  int checked = 0;
  for (const GridLevel& core : smallCores()) {
    const Board board(core);
    const StateCodec codec(core);
    BackwardMap map;
    ASSERT_TRUE(MapBackwards(board, codec, map));
    MarkSafe(board, codec, map);
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
      if (!EveryonePresent(codec, map.keys[i], board.vehicleCount())) continue;
      LotState s;
      codec.decode(map.keys[i], s);
      const SpaceFigures f = MapStateSpace(LevelAt(core, s));
      ASSERT_TRUE(f.complete);
      EXPECT_EQ(f.startDistance, map.distance[i]);
      EXPECT_EQ(map.safe[i] != 0, f.deadEnds == 0) << "position " << i;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

TEST(SafeDepth, TheStartIsTheDeepestSafePositionWithEveryVehiclePresent) {
  for (const GridLevel& core : smallCores()) {
    const SafeDepth d = MeasureSafeDepth(core, 0);
    ASSERT_TRUE(d.complete);
    ASSERT_GT(d.safeDeepest, 0);
    EXPECT_LE(d.safeDeepest, d.deepest);
    EXPECT_EQ(d.start.vehicles.size(), core.vehicles.size());
    const SpaceFigures f = MapStateSpace(d.start);
    EXPECT_EQ(f.deadEnds, 0u);
    EXPECT_EQ(f.startDistance, d.safeDeepest);
    EXPECT_EQ(Solve(d.start).minMoves, d.safeDeepest);
    // Every deeper position with every vehicle present reaches a dead end.
    const Board board(core);
    const StateCodec codec(core);
    BackwardMap map;
    MapBackwards(board, codec, map);
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
      if (map.distance[i] <= d.safeDeepest) continue;
      if (!EveryonePresent(codec, map.keys[i], board.vehicleCount())) continue;
      LotState s;
      codec.decode(map.keys[i], s);
      EXPECT_GT(MapStateSpace(LevelAt(core, s)).deadEnds, 0u) << "position " << i;
    }
  }
  // A bound below the map's size leaves it incomplete.
  EXPECT_FALSE(MeasureSafeDepth(smallCores().front(), 10).complete);
}

TEST(SafeClimb, ClimbsNoLowerThanItsStartWithinItsBoundsAndRepeatsBySeed) {
  SafeClimbSpec spec;
  spec.minWidth = 5;
  spec.maxWidth = 6;
  spec.minHeight = 5;
  spec.maxHeight = 6;
  spec.minVehicles = 5;
  spec.maxVehicles = 7;
  spec.maxBarriers = 4;
  spec.steps = 40;
  spec.maxPositions = 200'000;
  for (const GridLevel& core : smallCores()) {
    const SafeDepth before = MeasureSafeDepth(core, 0);
    const SafeClimb a = ClimbSafely(core, spec, 7);
    ASSERT_TRUE(a.ok);
    EXPECT_GE(a.extra, before.safeDeepest - static_cast<int>(core.vehicles.size()));
    const int vehicles = static_cast<int>(a.level.vehicles.size());
    EXPECT_EQ(a.extra, a.depth - vehicles);
    EXPECT_GE(vehicles, spec.minVehicles);
    EXPECT_LE(vehicles, spec.maxVehicles);
    EXPECT_LE(a.level.width, spec.maxWidth);
    EXPECT_LE(a.level.height, spec.maxHeight);
    EXPECT_LE(a.positions, spec.maxPositions);
    const SpaceFigures f = MapStateSpace(a.level);
    EXPECT_EQ(f.deadEnds, 0u);
    EXPECT_EQ(f.startDistance, a.depth);
    EXPECT_EQ(ClimbSafely(core, spec, 7).level, a.level);
  }
}

}  // namespace
