// The HINT button in the real scene and the check that plays by hints
// alone (`--autoplay-hints`): its stock, price and introduction, what it
// shows after moves, a hammer, a revive and a power-up, waiting for a walker
// where a move crosses a route, the stars of a win, and scrambled shipped
// levels won in exactly their remaining minimum through presses and swipes.
#include <gtest/gtest.h>

#include "app/autoplay/hint_player.h"
#include "frontend/pref_keys.h"
#include "level_model/board.h"
#include "level_model/hint.h"
#include "platform/highlight.h"
#include "progress/level_stars.h"
#include "progress/save_data.h"
#include "puzzle_world/movement_script.h"
#include "rules_fixture.h"
#include "scenes/puzzle/hint_guide.h"

namespace {

using puzzle_testing::RulesScene;
using puzzle_testing::TestLevel;

// Ten minutes of game time at most.
constexpr int kMaxFrames = 60 * 60 * 10;

HintGuide& guide(RulesScene& s) {
  return *s.world.FindObjectOfType<HintGuide>();
}

// Presses the HINT button and lets the guide come up.
HintGuide& pressHint(RulesScene& s) {
  RulesScene::click(s.gh().hintPowerUpBtn);
  s.run.step(2);
  return guide(s);
}

void giveHints(RulesScene& s, int stock) {
  s.world.prefs().SetInt(pref_keys::kHintPowerUps, stock);
  s.world.prefs().SetInt(pref_keys::kHintPowerUpTutorial, 1);
}

// Three cars: car 0 (+z, a barrier behind it) waits for car 1 across its
// lane; car 2 leaves at once.
LevelData queueLevel() {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 2, 1, "+z").vehicle(lot_grid::kCar, 1, 5, "+x");
  t.vehicle(lot_grid::kCar, 4, 0, "+z").barrier(0, 2, 0);
  return t.data;
}

TEST(HintButton, ShowsTheNextMoveOfTheBoardAsItStandsAndSpendsOne) {
  RulesScene s;
  s.start(5, queueLevel(), [&] { giveHints(s, 2); });
  GameplayHandler& gh = s.gh();
  ASSERT_TRUE(gh.hintPowerUpBtn->activeInHierarchy());
  EXPECT_EQ(gh.hintCount->text, "2");
  EXPECT_EQ(gh.levelMinimum, 3);
  HintGuide& g = pressHint(s);
  ASSERT_TRUE(g.showing());
  EXPECT_EQ(g.remaining(), 3);
  EXPECT_EQ(gh.hintCount->text, "1");
  EXPECT_EQ(s.world.prefs().GetInt(pref_keys::kHintPowerUps), 1);
  EXPECT_EQ(g.vehicle()->GetComponent<platform::OutlineHighlight>()->mode,
            platform::OutlineHighlight::Constant);
  s.run.stepSeconds(1);
  EXPECT_TRUE(s.sent("pj_hint_used5", "used"));
  // A second press on the same board shows what is there already, for nothing.
  RulesScene::click(gh.hintPowerUpBtn);
  EXPECT_EQ(s.world.prefs().GetInt(pref_keys::kHintPowerUps), 1);
  // The player drives car 2 out instead: the hint goes, and the next one
  // reads the board with car 2 gone.
  ASSERT_TRUE(s.driveOut(2, {0, 60}));
  s.run.step(2);
  EXPECT_FALSE(g.showing());
  RulesScene::click(gh.hintPowerUpBtn);
  s.run.step(2);
  ASSERT_TRUE(g.showing());
  EXPECT_EQ(g.remaining(), 2);
  EXPECT_EQ(g.vehicle(), s.vehicle(1));
}

TEST(HintButton, AfterAHammerTheBoardIsReadWithoutTheSmashedVehicle) {
  RulesScene s;
  s.start(25, queueLevel(), [&] {
    giveHints(s, 1);
    SaveData::Instance(s.world)->HammerPowerUps = 1;
    SaveData::Instance(s.world)->HammerPowerUpTutorial = true;
    SaveData::Instance(s.world)->BarrierPowerUpTutorial = true;
    SaveData::Instance(s.world)->CharacterPowerUpTutorial = true;
  });
  GameplayHandler& gh = s.gh();
  RulesScene::click(gh.hammerPowerUpBtn);
  s.swipe(*s.vehicle(1), {0, 0}, 1);
  s.run.stepSeconds(2);
  HintGuide& g = pressHint(s);
  ASSERT_TRUE(g.showing());
  // Car 1 no longer blocks car 0: two cars leave in two moves.
  EXPECT_EQ(g.remaining(), 2);
}

// Car 0 drives up into a walker standing at row 6; car 1 leaves on its own.
TEST(HintButton, AfterAReviveTheBoardIsReadWithTheVehicleTheReviveTookOff) {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 3, 1, "+z").vehicle(lot_grid::kCar, 0, 0, "+z");
  t.pedestrian(0, {{3, 6}});
  RulesScene s(puzzle_testing::Ads::VideosFill);
  s.start(5, t.data, [&] { giveHints(s, 2); });
  MovementScript* car = s.vehicle(0);
  s.swipe(*car, {0, 40});
  ASSERT_TRUE(s.run.runUntil([&] { return car->hasHitTheGranny; }, 200));
  RulesScene::click(s.gh().reviveToResetBtn);
  ASSERT_TRUE(s.watchVideo());
  s.run.stepSeconds(1);
  HintGuide& g = pressHint(s);
  ASSERT_TRUE(g.showing());
  EXPECT_EQ(g.remaining(), 1);
  // Car 0 counts as gone: the one left is car 1.
  EXPECT_EQ(g.vehicle(), s.vehicle(0));
  ASSERT_EQ(s.vehicles().size(), 1u);
}

// Car 0 (+z) has a barrier above it and car 1 across its way down. With the
// barriers off it drives up through theirs: the hint then sees car 1 alone.
TEST(HintButton, AfterThePlayerDroveThroughABarrierThePositionIsTheOneOnTheBoard) {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 3, 1, "+z").vehicle(lot_grid::kCar, 2, 0, "+x");
  t.barrier(0, 3, 4);
  RulesScene s;
  s.start(15, t.data, [&] {
    giveHints(s, 2);
    SaveData::Instance(s.world)->BarrierPowerUps = 1;
    SaveData::Instance(s.world)->BarrierPowerUpTutorial = true;
  });
  EXPECT_EQ(s.gh().levelMinimum, 2);
  RulesScene::click(s.gh().disableBarriersPowerUpBtn);
  ASSERT_TRUE(s.driveOut(0, {0, 60}));
  s.run.stepSeconds(1);
  HintGuide& g = pressHint(s);
  ASSERT_TRUE(g.showing());
  EXPECT_EQ(g.remaining(), 1);
}

TEST(HintButton, WithoutStockItOffersOneForCoinsOrAVideo) {
  RulesScene s;
  s.start(5, queueLevel(), [&] {
    giveHints(s, 0);
    SaveData::Instance(s.world)->Coins = 250;
  });
  GameplayHandler& gh = s.gh();
  RulesScene::click(gh.hintPowerUpBtn);
  ASSERT_TRUE(gh.rewardedPanelForPowerUps->activeSelf());
  EXPECT_EQ(gh.coinsAmountForPowerUpsPurchase->text, "200 COINS");
  EXPECT_FALSE(guide(s).showing());
  gh.PurchasePowerUpWithCoins();
  EXPECT_EQ(SaveData::Instance(s.world)->Coins, 50);
  EXPECT_EQ(s.world.prefs().GetInt(pref_keys::kHintPowerUps), 1);
  EXPECT_EQ(gh.hintCount->text, "1");
}

TEST(HintButton, IsIntroducedOnceWhenNoOtherPowerUpIsButNotOnTheFirstLevel) {
  RulesScene first;
  first.start(1, queueLevel(), [&] { first.world.prefs().SetInt(pref_keys::kHintPowerUps, 2); });
  first.run.stepSeconds(2);
  EXPECT_TRUE(first.gh().hintPowerUpBtn->activeSelf());
  EXPECT_FALSE(first.gh().isTutorialActiveFlag);
  RulesScene s;
  s.start(5, queueLevel(), [&] { s.world.prefs().SetInt(pref_keys::kHintPowerUps, 2); });
  s.run.stepSeconds(2);
  EXPECT_TRUE(s.gh().isTutorialActiveFlag);
  EXPECT_TRUE(s.gh().hintTutorialPanel->activeSelf());
  EXPECT_EQ(s.world.prefs().GetInt(pref_keys::kHintPowerUpTutorial), 1);
  RulesScene::click(s.gh().hintPowerUpBtn);
  EXPECT_FALSE(s.gh().isTutorialActiveFlag);
  EXPECT_FALSE(s.gh().hintTutorialPanel->activeSelf());
}

TEST(Stars, TheCompletionPanelRatesTheWinAgainstTheMinimumAndKeepsTheBest) {
  struct Case {
    bool wasteAMove;
    int stars;
  };
  for (const Case c : {Case{false, 3}, Case{true, 2}}) {
    RulesScene s;
    s.start(5, queueLevel(), [&] { s.world.prefs().SetInt("LevelStars5", 2); });
    MovementScript* car0 = s.vehicle(0);
    // Car 0 first drives up against car 1: a move the minimum does not need.
    if (c.wasteAMove) {
      s.swipe(*car0, {0, 60});
      s.run.stepSeconds(1.5);
    }
    ASSERT_TRUE(s.driveOut(2, {0, 60}));
    ASSERT_TRUE(s.driveOut(1, {60, 0}));
    s.swipe(*car0, {0, 60});
    GameplayHandler& gh = s.gh();
    ASSERT_TRUE(s.run.runUntil([&] { return gh.completePanel->activeSelf(); }, 60 * 20));
    EXPECT_EQ(gh.movesMade, c.wasteAMove ? 4 : 3);
    ASSERT_EQ(gh.completeStars.size(), 3u);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(gh.completeStars[i]->child(0)->activeSelf(), i < c.stars) << i;
    // Two stars were kept before: a better win raises them, a worse one leaves them.
    EXPECT_EQ(BestStars(s.world.prefs(), 5), std::max(2, c.stars));
  }
}

// A car whose own way out is barred leaves only across a walker's route:
// the hint says to wait while the walker is near, the check waits and wins.
TEST(HintPlay, WaitsForThePedestrianWhereTheMoveCrossesItsRoute) {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 1, 3, "+x").barrier(0, 0, 3, true);
  // The walker sets off from beside the car's lane.
  t.pedestrian(0, {{4, 2}, {4, 7}});
  RulesScene s;
  s.start(5, t.data);
  auto* player = s.world.CreateObject("HintAutoplay")->AddComponent<HintPlayer>();
  bool waited = false;
  ASSERT_TRUE(s.run.runUntil(
      [&] {
        waited |= guide(s).mustWait();
        return player->finished();
      },
      kMaxFrames));
  EXPECT_TRUE(player->proved()) << OutcomeName(player->outcome()) << ", moves "
                                << player->movesMade() << ": " << player->problem();
  EXPECT_EQ(player->remainingMinimum(), 1);
  EXPECT_TRUE(waited);
}

struct Scramble {
  int level;  // a regular level, or 0 for the challenge
  int challenge;
  int swipes;
  std::uint64_t seed;
};

class HintPlayScrambled : public testing::TestWithParam<Scramble> {};

TEST_P(HintPlayScrambled, WinsInExactlyTheRemainingMinimum) {
  const Scramble c = GetParam();
  RulesScene s;
  if (c.challenge)
    s.loadShippedChallenge(c.challenge);
  else
    s.loadShippedLevel(c.level);
  auto* player = s.world.CreateObject("HintAutoplay")->AddComponent<HintPlayer>();
  player->scrambleMoves = c.swipes;
  player->seed = c.seed;
  ASSERT_TRUE(s.run.runUntil([&] { return player->finished(); }, kMaxFrames));
  EXPECT_TRUE(player->proved()) << OutcomeName(player->outcome()) << ", moves "
                                << player->movesMade() << " of " << player->remainingMinimum()
                                << ": " << player->problem();
  EXPECT_EQ(player->hintsUsed(), player->movesMade());
  // The stars count the moves after the scramble too: a win of a regular
  // level earns one at least.
  if (c.level) {
    EXPECT_GE(BestStars(s.world.prefs(), c.level), 1);
  }
}

const Scramble kScrambles[] = {
    {2, 0, 3, 1},   {16, 0, 10, 2}, {22, 0, 15, 3}, {33, 0, 20, 4}, {40, 0, 25, 5}, {44, 0, 12, 6},
    {55, 0, 30, 7}, {61, 0, 18, 8}, {66, 0, 40, 9}, {0, 4, 10, 10}, {0, 9, 20, 11},
};

INSTANTIATE_TEST_SUITE_P(Shipped, HintPlayScrambled, testing::ValuesIn(kScrambles),
                         [](const testing::TestParamInfo<Scramble>& info) {
                           const Scramble& c = info.param;
                           return (c.challenge ? "challenge" + std::to_string(c.challenge)
                                               : "level" + std::to_string(c.level)) +
                                  "_swipes" + std::to_string(c.swipes);
                         });

}  // namespace
