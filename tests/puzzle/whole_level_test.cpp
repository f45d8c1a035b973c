// A shipped level played to the end through swipes only, in the physics world.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/movement_script.h"

namespace {

using platform::Vec2;
using puzzle_testing::PuzzleScene;

struct Move {
  size_t vehicle;
  Vec2 swipe;
};

// Mixes every vehicle's position into `hash`, frame by frame.
void mix(uint64_t& hash, PuzzleScene& s) {
  for (MovementScript* m : s.vehicles()) {
    const platform::Vec3 p = m->transform().position();
    for (float f : {p.x, p.y, p.z}) {
      uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    }
  }
}

// Level 3 (barriers): the car facing +z is boxed in by a barrier ahead and
// a van behind, which must leave first. `hash` takes in every frame.
void playLevelThree(uint64_t& hash) {
  hash = 1469598103934665603ull;
  PuzzleScene s;
  s.loadShippedLevel(3);
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  auto start = s.vehicles();
  ASSERT_EQ(start.size(), 5u);
  const int total = s.level()->totalVehicles;
  ASSERT_EQ(total, 5);
  // Vehicle 0 (+z, column 3) first drives into the barrier and backs off.
  MovementScript* boxed = start[0];
  s.swipe(*boxed, {0, 40});
  ASSERT_TRUE(s.run.runUntil([&] { return !boxed->startMoving; }, 200));
  EXPECT_FALSE(boxed->boundaryFlag);
  // Then: the -x car left, the van right, the boxed car down, the bus up,
  // the -z car down.
  const Move plan[] = {{1, {-40, 0}}, {2, {40, 0}}, {0, {0, -40}}, {3, {0, 40}}, {4, {0, -40}}};
  for (const Move& m : plan) {
    SCOPED_TRACE(m.vehicle);
    MovementScript* v = start[m.vehicle];
    s.swipe(*v, m.swipe);
    ASSERT_TRUE(v->startMoving);
    ASSERT_TRUE(s.run.runUntil([&] { return v->boundaryFlag; }, 300));
  }
  ASSERT_TRUE(s.run.runUntil([&] { return s.level()->flag; }, 900));
  EXPECT_EQ(s.level()->vehiclesParked, total);
  EXPECT_TRUE(s.log.contains("level complete"));
  EXPECT_FALSE(s.controller()->swipingEnabled);
  EXPECT_FALSE(s.controller()->HUD->activeSelf());
  EXPECT_TRUE(s.run.runUntil(
      [&] {
        mix(hash, s);
        return s.vehicles().empty();
      },
      900));
  EXPECT_EQ(s.controller()->vehiclesOnRoad, 0);
}

TEST(WholeLevel, LevelThreePlayedThroughSwipesOnlyTheSameEveryRun) {
  uint64_t first = 0, second = 0;
  playLevelThree(first);
  if (HasFatalFailure()) return;
  playLevelThree(second);
  EXPECT_EQ(second, first);
}

}  // namespace
