// A shipped level played to the end through swipes only, in the physics world.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/movement_script.h"
#include "rules_fixture.h"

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
  EXPECT_EQ(s.controller()->WinSound->playCount(), 1);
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

namespace {

using puzzle_testing::RulesScene;

// Plays `plan` by swipes; true once the completion panel shows. The level
// state is gone by then: `movesLeft` is read when the last vehicle has left.
bool playToPanel(RulesScene& s, const std::vector<Move>& plan, int* movesLeft = nullptr) {
  EXPECT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  const auto start = s.vehicles();
  for (const Move& m : plan) {
    SCOPED_TRACE(m.vehicle);
    MovementScript* v = start[m.vehicle];
    s.swipe(*v, m.swipe);
    if (!s.run.runUntil([&] { return v->boundaryFlag; }, 400)) return false;
  }
  // Won: the win sound starts at once, the panel 2 s later.
  if (!s.run.runUntil([&] { return s.gh().WinSound->playCount() > 0; }, 900)) return false;
  if (movesLeft) *movesLeft = s.lf().totalMoves;
  EXPECT_FALSE(s.gh().revivePenal->activeSelf());
  return s.run.runUntil([&] { return s.gh().completePanel->activeSelf(); }, 900);
}

TEST(WholeLevel, BossLevelOneWonBySwipesWithinItsMoves) {
  RulesScene s;
  s.loadShippedLevel(11);
  const Vec2 up{0, 40}, down{0, -40};
  const std::vector<Move> plan = {{0, down}, {1, down}, {2, down}, {3, up},
                                  {4, up},   {5, up},   {6, up}};
  int movesLeft = -1;
  ASSERT_TRUE(playToPanel(s, plan, &movesLeft));
  EXPECT_EQ(s.gh().levelText->text, "BOSS LEVEL #  1");
  EXPECT_EQ(movesLeft, 12 - 7);
  EXPECT_EQ(s.gh().movesText->text, "5");
  EXPECT_EQ(SaveData::Instance()->ParkingLevel, 12);
  EXPECT_EQ(SaveData::Instance()->Coins, 7 * 50);
}

TEST(WholeLevel, ChallengeOneWonBySwipesWhenItsAmbulanceLeaves) {
  RulesScene s;
  s.loadShippedChallenge(1);
  const std::vector<Move> plan = {{1, {0, -40}}, {0, {0, 40}}};
  ASSERT_TRUE(playToPanel(s, plan));
  EXPECT_TRUE(s.gh().challangeCompleteBtns->activeSelf());
  EXPECT_EQ(SaveData::Instance()->Coins, 800);
  EXPECT_EQ(s.world.prefs().GetInt("ChallangeCleared1"), 1);
}

}  // namespace
