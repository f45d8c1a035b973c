// Shipped levels played to the end through swipes only, in the physics
// world, by the autoplay's shortest solution.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "app/autoplay/solution_player.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/movement_script.h"
#include "rules_fixture.h"

namespace {

using puzzle_testing::PuzzleScene;
using puzzle_testing::RulesScene;

// Five minutes of game time at 60 frames per second, 18000 frames.
constexpr int kMaxFrames = 60 * 60 * 5;

// The index is zero-based, so level 13 is asset 12. It is set before a frame runs the player. The
// world owns the object; the reference must not outlive it.
SolutionPlayer& autoplay(PuzzleScene& s, int assetIndex) {
  auto* player = s.world.CreateObject("Autoplay")->AddComponent<SolutionPlayer>();
  player->assetIndex = assetIndex;
  return *player;
}

// Mixes every vehicle's position into `hash`.
void mix(uint64_t& hash, PuzzleScene& s) {
  // The order of the vehicles and of x, y and z enters the hash, so the same positions in another
  // order give another value.
  for (MovementScript* m : s.vehicles()) {
    const platform::Vec3 p = m->transform().position();
    for (float f : {p.x, p.y, p.z}) {
      uint32_t bits;
      // Takes the raw bits of the float, so that even a difference in the last bit between two
      // runs shows.
      std::memcpy(&bits, &f, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    }
  }
}

// Level 13 (barriers, a slide before the vehicles can leave), frame by frame
// into `hash` until the lot is empty.
void playLevelThirteen(uint64_t& hash) {
  // Overwrites whatever the caller passed, so both runs begin from the same value.
  hash = 1469598103934665603ull;
  PuzzleScene s;
  s.loadShippedLevel(13);
  ASSERT_TRUE(s.runUntilBuilt());
  const int total = s.level()->totalVehicles;
  SolutionPlayer& player = autoplay(s, 12);
  // The condition also does the sampling: each time it is checked, the current positions go into
  // the hash.
  ASSERT_TRUE(s.run.runUntil(
      [&] {
        mix(hash, s);
        return player.finished();
      },
      kMaxFrames));
  // The plain scene has no completion panel to wait for: the lot empties.
  ASSERT_TRUE(s.run.runUntil(
      [&] {
        mix(hash, s);
        return s.vehicles().empty();
      },
      kMaxFrames));
  EXPECT_EQ(player.movesMade(), player.movesPlanned());
  // One move for each vehicle would make the two equal; the slide needs at least one more.
  EXPECT_GT(player.movesPlanned(), total);
  EXPECT_EQ(s.controller()->WinSound->playCount(), 1);
  EXPECT_FALSE(s.controller()->swipingEnabled);
  EXPECT_FALSE(s.controller()->HUD->activeSelf());
  EXPECT_EQ(s.controller()->vehiclesOnRoad, 0);
}

TEST(WholeLevel, ALevelWithASlidePlayedThroughSwipesTheSameEveryRun) {
  uint64_t first = 0, second = 0;
  playLevelThirteen(first);
  // An ASSERT in the helper leaves only the helper. Without this check the test would go on to
  // compare the hash of a run that broke off.
  if (HasFatalFailure()) return;
  playLevelThirteen(second);
  EXPECT_EQ(second, first);
}

TEST(WholeLevel, BossLevelOneWonBySwipesWithinItsMoves) {
  RulesScene s;
  s.loadShippedLevel(11);
  ASSERT_TRUE(s.runUntilBuilt());
  // Both numbers are read before play begins, as the base for the text and the coins checked
  // below.
  const int budget = s.lf().totalMoves;
  const int vehicles = s.lf().totalVehicles;
  SolutionPlayer& player = autoplay(s, 10);
  ASSERT_TRUE(s.run.runUntil([&] { return player.finished(); }, kMaxFrames));
  ASSERT_EQ(player.outcome(), SolutionPlayer::Outcome::Won) << player.problem();
  EXPECT_EQ(s.gh().levelText->text, "BOSS LEVEL #  1");
  EXPECT_EQ(s.gh().movesText->text, std::to_string(budget - player.movesMade()));
  EXPECT_EQ(SaveData::Instance(s.world)->ParkingLevel, 12);
  // 50 coins for each vehicle, on a record that starts without coins: 10 vehicles would give 500.
  EXPECT_EQ(SaveData::Instance(s.world)->Coins, vehicles * 50);
}

TEST(WholeLevel, ChallengeOneWonBySwipesWhenItsAmbulanceLeaves) {
  RulesScene s;
  s.loadShippedChallenge(1);
  ASSERT_TRUE(s.runUntilBuilt());
  // Asset 150 is challenge 1.
  SolutionPlayer& player = autoplay(s, 150);
  ASSERT_TRUE(s.run.runUntil([&] { return player.finished(); }, kMaxFrames));
  ASSERT_EQ(player.outcome(), SolutionPlayer::Outcome::Won) << player.problem();
  EXPECT_TRUE(s.gh().challangeCompleteBtns->activeSelf());
  EXPECT_EQ(SaveData::Instance(s.world)->Coins, 800);
  // The cleared mark is kept in the preferences, while the coins are in the progress record.
  EXPECT_EQ(s.world.prefs().GetInt("ChallangeCleared1"), 1);
}

}  // namespace
