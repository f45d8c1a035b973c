// Winning and losing a level in the real scene: panels, coins, score, the
// level number, events, and the buttons that lead on.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "frontend/exit_question.h"
#include "frontend/scene_names.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "puzzle/puzzle_texts.h"
#include "puzzle_world/movement_script.h"
#include "rules_fixture.h"

namespace {

using platform::Vec2;
using puzzle_testing::RulesScene;
using puzzle_testing::TestLevel;

// Cars side by side facing +z, each with a free lane ahead.
LevelData cars(int count) {
  TestLevel t;
  // Every second column is used, so cars(3) stand in columns 0, 2 and 4.
  for (int i = 0; i < count; ++i) t.vehicle(lot_grid::kCar, i * 2, 0, "+z");
  return t.data;
}

constexpr Vec2 kUp{0, 40};

// Drives every vehicle out; true on the frame the level's outcome is decided.
bool clearLot(RulesScene& s) {
  // Vehicles go one at a time: the next swipe waits until the vehicle before it has set
  // boundaryFlag, or the function gives up with false after 300 steps. The last wait is for the
  // level's own flag. That flag is also raised when a level is lost, so true means decided, not
  // won, and callers check the panel or the coins for the result.
  for (MovementScript* v : s.vehicles()) {
    s.swipe(*v, kUp);
    if (!s.run.runUntil([&] { return v->boundaryFlag; }, 300)) return false;
  }
  return s.run.runUntil([&] { return s.lf().flag; }, 600);
}

std::string saveFile(RulesScene& s) {
  // Waiting for pending saves has to come before the read, or the text could be that of an earlier
  // save. A file that can't be read gives an empty string, so a search for a key in it fails the
  // expectation instead of crashing the test.
  GSF_SaveLoad::WaitForSaves(s.world);
  return platform::ReadFile(GSF_SaveLoad::GetSavePath(s.world)).value_or("");
}

SaveData& save(RulesScene& s) {
  // This is the live save object of the scene's world, not the file. Tests set starting amounts
  // through it and use saveFile() to see what was really written.
  return *SaveData::Instance(s.world);
}

TEST(LevelOutcome, WinningARegularLevelPaysSavesAndOffersTheNextLevel) {
  RulesScene s;
  // This slot is for level 11, the one the Next button leads to; slots are numbered one below
  // their level. start() supplies level 10 itself.
  s.assets->set(10, cars(1));
  s.start(10, cars(3));
  // A balance other than zero shows that the reward is added and does not replace what was there.
  save(s).Coins = 7;
  // The last vehicle leaves: the level number is advanced and saved at once.
  ASSERT_TRUE(clearLot(s));
  // Level number and coins change at different times: the number is already 11 here and in the
  // file, while the coins stay at 7 until the panel opens.
  EXPECT_EQ(save(s).ParkingLevel, 11);
  EXPECT_NE(saveFile(s).find("\"ParkingLevel\": 11"), std::string::npos);
  EXPECT_FALSE(s.gh().swipingEnabled);
  EXPECT_EQ(s.gh().WinSound->playCount(), 1);
  // The panel and the reward come 2 s later.
  s.run.stepSeconds(1.9);
  // The checks at 1.9 s and 2.1 s close in on the 2 s delay from both sides.
  EXPECT_FALSE(s.gh().completePanel->activeSelf());
  EXPECT_EQ(save(s).Coins, 7);
  s.run.stepSeconds(0.2);
  GameplayHandler& gh = s.gh();
  EXPECT_TRUE(gh.completePanel->activeSelf());
  EXPECT_TRUE(gh.levelCompleteBtns->activeSelf());
  EXPECT_FALSE(gh.gameCompleteBtns->activeSelf());
  EXPECT_FALSE(gh.newModePopup_stay->activeSelf());
  // Three vehicles at 50 coins each make 150, so 7 becomes 157. The score counts the same vehicles
  // at 75 each, which is 225.
  EXPECT_EQ(save(s).Coins, 7 + 3 * 50);
  EXPECT_EQ(save(s).Score, 3 * 75);
  EXPECT_NE(saveFile(s).find("\"Coins\": 157"), std::string::npos);
  // Events leave 0.6 s after they were raised.
  s.run.stepSeconds(0.7);
  EXPECT_TRUE(s.sent("pj_level_completed10", "completed"));
  int emojis = 0;
  // Exactly one emoji may be showing, and the comment only has to be one from the list. Which one
  // is left open, so the test does not depend on the choice.
  for (auto& e : gh.emojiesArr) emojis += e->activeSelf();
  EXPECT_EQ(emojis, 1);
  EXPECT_NE(std::find(gh.commentsArr.begin(), gh.commentsArr.end(), gh.commentText->text),
            gh.commentsArr.end());
  // The labels count up and end on the amounts.
  s.run.stepSeconds(2);
  // Despite its name, this label ends on the coins earned in the level, 3 * 50 = 150, and not on
  // the saved score of 225.
  EXPECT_EQ(gh.scoreText->text, "150");
  EXPECT_EQ(gh.totalCoins->text, "157");
  // Next: the scene reloads with level 11 (a boss level).
  RulesScene::click(RulesScene::buttonIn(gh.levelCompleteBtns, "NextButton"));
  ASSERT_TRUE(s.reloaded());
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_EQ(s.gh().levelNum, 11);
  // Boss levels are shown with a count of their own: level 11 is boss level 1.
  EXPECT_EQ(s.gh().levelText->text, "BOSS LEVEL #  1");
}

// Seconds of game time until `done`, at most `limit`.
double secondsUntil(RulesScene& s, const std::function<bool()>& done, double limit = 10) {
  const double from = s.world.time().time;
  s.run.runUntil(done, static_cast<int>(limit * 60));
  return s.world.time().time - from;
}

// The ring road from the lot's front round to the exit barrier took 3 to
// 6 s after the last vehicle had left the lot. Once no vehicle is left in
// it, the rest of the way out is driven fast: the win follows within a
// second and a half, still counted at the exit barrier, while a vehicle
// leaving a lot that still holds others drives at the road's pace.
TEST(LevelOutcome, TheWinFollowsTheLastVehicleOutOfTheLotWithoutALongDrive) {
  RulesScene s;
  s.start(5, cars(3));
  MovementScript* first = s.vehicle(0);
  s.swipe(*first, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return first->boundaryFlag; }, 300));
  const double roadPace = secondsUntil(s, [&] { return s.lf().vehiclesParked == 1; });
  EXPECT_GT(roadPace, 2.0);
  // The other two back to back: the second is on the road when the last leaves.
  MovementScript* second = s.vehicle(1);
  MovementScript* last = s.vehicle(2);
  s.swipe(*second, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return second->boundaryFlag; }, 300));
  s.swipe(*last, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return last->boundaryFlag; }, 300));
  ASSERT_EQ(s.lf().vehiclesParked, 1);
  const double toWin = secondsUntil(s, [&] { return s.gh().WinSound->playCount() == 1; });
  EXPECT_LT(toWin, 1.5);
  EXPECT_EQ(s.lf().vehiclesParked, 3);
  s.run.stepSeconds(2.1);
  EXPECT_TRUE(s.gh().completePanel->activeSelf());
}

// Coins and score near the int's end once wrapped to large negative numbers
// and were saved so, with a valid hash.
// Out of moves, the comment follows how close the player came: "so close"
// once followed thirteen moves that took no vehicle out.
TEST(LevelOutcome, TheOutOfMovesCommentSaysHowCloseThePlayerCame) {
  struct Case {
    int parked, total, comment;
  };
  for (const Case c :
       {Case{0, 6, 0}, Case{0, 1, 0}, Case{1, 6, 1}, Case{4, 6, 1}, Case{5, 6, 2}, Case{1, 2, 2}}) {
    EXPECT_EQ(puzzle_texts::OutOfMovesComment(c.parked, c.total), c.comment)
        << c.parked << " of " << c.total << " out";
  }
}

// Coins and score near the int's end once wrapped to large negative numbers
// and were saved so, with a valid hash.
TEST(LevelOutcome, CoinsAndScoreHoldAtTheirLargestValue) {
  RulesScene s;
  s.start(10, cars(3));
  // Both amounts start closer to the limit than the win pays: 150 coins are added where 10 fit,
  // and 225 points where 100 fit. Each must stop at INT_MAX, in memory, in the file and on the
  // label.
  save(s).Coins = INT_MAX - 10;
  save(s).Score = INT_MAX - 100;
  ASSERT_TRUE(clearLot(s));
  s.run.stepSeconds(2.1);
  ASSERT_TRUE(s.gh().completePanel->activeSelf());
  EXPECT_EQ(save(s).Coins, INT_MAX);
  EXPECT_EQ(save(s).Score, INT_MAX);
  EXPECT_NE(saveFile(s).find("\"Coins\": 2147483647"), std::string::npos);
  // The labels finish counting on the amounts.
  s.run.stepSeconds(3);
  EXPECT_EQ(s.gh().totalCoins->text, "2147483647");
}

// A level to win, and whether winning it completes the whole mode.
struct Replay {
  int level;
  bool gameComplete;
};

TEST(LevelOutcome, ReplayFromTheCompletionPanelPlaysTheLevelJustWon) {
  for (Replay c : {Replay{65, false}, Replay{66, true}}) {
    SCOPED_TRACE(c.level);
    RulesScene s;
    s.start(c.level, cars(1));
    ASSERT_TRUE(clearLot(s));
    EXPECT_EQ(save(s).ZazurirEvuModeCompleted, c.gameComplete);
    EXPECT_EQ(save(s).ParkingLevel, c.gameComplete ? 1 : c.level + 1);
    EXPECT_EQ(s.gh().lastLevelFlag, c.gameComplete);
    s.run.stepSeconds(2.1);
    GameplayHandler& gh = s.gh();
    EXPECT_EQ(gh.gameCompleteBtns->activeSelf(), c.gameComplete);
    EXPECT_EQ(gh.levelCompleteBtns->activeSelf(), !c.gameComplete);
    s.run.stepSeconds(0.7);
    if (c.gameComplete) {
      EXPECT_TRUE(s.sent("pj_mode_completed66", "finished"));
      EXPECT_FALSE(s.sent("pj_level_completed66", "completed"));
    }
    RulesScene::click(RulesScene::buttonIn(
        c.gameComplete ? gh.gameCompleteBtns : gh.levelCompleteBtns, "ReplayButton"));
    EXPECT_EQ(save(s).ParkingLevel, c.level);
    // The file keeps the level reached: a player who quits during the
    // replay comes back to the next level, not to the one replayed. After
    // the last level the next is level 66 again, as the button says.
    const int reached = c.gameComplete ? c.level : c.level + 1;
    const std::string kept = "\"ParkingLevel\": " + std::to_string(reached) + ",";
    EXPECT_NE(saveFile(s).find(kept), std::string::npos) << saveFile(s);
    ASSERT_TRUE(s.reloaded());
    ASSERT_TRUE(s.runUntilBuilt());
    EXPECT_EQ(s.gh().levelNum, c.level);
    // Winning the replay leads on as the first win did.
    ASSERT_TRUE(clearLot(s));
    EXPECT_EQ(save(s).ParkingLevel, c.gameComplete ? 1 : c.level + 1);
    EXPECT_NE(saveFile(s).find("\"ParkingLevel\": " + std::to_string(save(s).ParkingLevel) + ","),
              std::string::npos);
  }
}

TEST(LevelOutcome, LevelThirtyInvitesToTheLotModeUntilItIsOpen) {
  for (bool open : {false, true}) {
    SCOPED_TRACE(open);
    RulesScene s;
    s.assets->set(30, cars(1));
    s.start(30, cars(1));
    // Set after the level has started, so the value that counts is the one found when the level is
    // won.
    save(s).isLotManagementUnlocked = open;
    ASSERT_TRUE(clearLot(s));
    s.run.stepSeconds(2.1);
    // The invitation and the adaptive banner exclude each other: the banner panel shows only when
    // the invitation does not.
    EXPECT_EQ(s.gh().newModePopup_stay->activeSelf(), !open);
    EXPECT_EQ(s.gh().AdaptiveBannerPanel->activeSelf(), open);
    // With the mode open there is no invitation and so no button to press.
    if (open) continue;
    RulesScene::click(RulesScene::buttonIn(s.gh().newModePopup_stay, "GoButton"));
    s.run.step(2);
    EXPECT_EQ(s.world.scenes().activeSceneName(), scene_names::kLot);
    // The tests' stand-in lot leads back to the menu, as every way back does.
    platform::GameObject* back = s.world.Find("BackButton");
    ASSERT_TRUE(back);
    RulesScene::click(back);
    s.run.step(2);
    EXPECT_EQ(s.world.scenes().activeSceneName(), scene_names::kMainMenu);
  }
}

// ---------------------------------------------------------------- challenges

LevelData challengeLevel() {
  TestLevel t;
  // The car-out vehicle is added first, and the tests rely on reaching it as vehicle(0). The plain
  // car is there to show that it need not leave.
  t.vehicle(lot_grid::kCarOut, 2, 0, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").carOut();
  return t.data;
}

TEST(Challenges, ThePanelOpensByLevelAndShowsPricesAndClearedMarks) {
  RulesScene s;
  // Only the value 1 marks a challenge as cleared. Challenge 3 gets a 2 and must show no mark,
  // which is why the loop expects one for n == 2 alone.
  s.world.prefs().SetInt("ChallangeCleared2", 1);
  s.world.prefs().SetInt("ChallangeCleared3", 2);
  s.start(31, cars(1));
  GameplayHandler& gh = s.gh();
  ASSERT_EQ(gh.challangeLevelsArr.size(), 10u);
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    platform::GameObject* b = gh.challangeLevelsArr[n - 1].get();
    // Level 31 opens challenges 1 to 3, with prices of 400, 600 and 800. The locked ones show a
    // lock, child(3), and no price.
    const bool open = n <= 3;
    EXPECT_EQ(b->GetComponent<platform::Button>()->interactable, open);
    EXPECT_EQ(b->child(3)->activeSelf(), !open);
    const std::string price = open ? std::to_string(200 * n + 200) : "";
    EXPECT_EQ(b->child(0)->GetComponentInChildren<platform::Text>(true)->text, price);
    // The cleared mark, child(1), is inactive except on challenge 2, yet its price text is filled
    // in on every open tile. Passing true lets the search find text on an inactive object.
    EXPECT_EQ(b->child(1)->GetComponentInChildren<platform::Text>(true)->text, price);
    EXPECT_EQ(b->child(1)->activeSelf(), n == 2);
  }
}

TEST(Challenges, TappingALockedTileSaysWhichLevelOpensItAndWhatItCosts) {
  RulesScene s;
  s.start(12, cars(1));
  // Enough for either entry, 600 or 1800, so a refusal can only come from the level and not from
  // the price.
  save(s).Coins = 5000;
  RulesScene::click(s.gh().HUD->findChild("ChallengesButton"));
  const auto& tiles = s.gh().challangeLevelsArr;
  // Challenge 2 waits for level 20, challenge 8 for all 66 levels.
  for (auto [n, words] :
       {std::pair{2, "FINISH LEVEL 20 TO OPEN CHALLENGE 2 (ENTRY 600 COINS)"},
        std::pair{8, "FINISH ALL 66 LEVELS TO OPEN CHALLENGE 8 (ENTRY 1800 COINS)"}}) {
    SCOPED_TRACE(n);
    // The tap goes to the lock, not to the tile, whose own button is not interactable while it is
    // locked.
    platform::GameObject* lock = tiles[n - 1]->child(3);
    ASSERT_TRUE(lock->activeInHierarchy());
    RulesScene::click(lock);
    EXPECT_TRUE(s.gh().challangeModeToast->gameObject().activeSelf());
    EXPECT_EQ(s.gh().challangeModeToast->text, words);
    EXPECT_FALSE(GameManager::Instance(s.world).isChallangeLevel)
        << "a locked challenge is not bought";
    EXPECT_EQ(save(s).Coins, 5000);
  }
  EXPECT_FALSE(s.reloaded());
}

TEST(Challenges, ChallengeThreeCostsEightHundredAndPaysTwelveHundred) {
  RulesScene s;
  // Challenges share the level slots with the regular levels; challenge 3 is built from slot 152
  // after the reload.
  s.assets->set(152, challengeLevel());
  s.start(31, cars(1));
  // One coin short of the price of 800. The refusal must take nothing and leave the challenge
  // unselected.
  save(s).Coins = 799;
  RulesScene::click(s.gh().HUD->findChild("ChallengesButton"));
  ASSERT_TRUE(s.gh().challangeModePanel->activeSelf());
  RulesScene::click(s.gh().challangeLevelsArr[2]);
  EXPECT_EQ(save(s).Coins, 799);
  EXPECT_FALSE(GameManager::Instance(s.world).isChallangeLevel);
  EXPECT_TRUE(s.gh().challangeModeToast->gameObject().activeSelf());
  EXPECT_EQ(s.gh().challangeModeToast->text, "Not enough coins to play this challange");
  EXPECT_EQ(s.gh().challangeModeToast->color.r, 0);
  EXPECT_FALSE(s.reloaded());

  // Exactly the price is enough. The entry is taken at the press, before the reload, and leaves 0.
  save(s).Coins = 800;
  RulesScene::click(s.gh().challangeLevelsArr[2]);
  EXPECT_EQ(save(s).Coins, 0);
  EXPECT_EQ(GameManager::Instance(s.world).CurrentChallangeLevel, 3);
  EXPECT_TRUE(GameManager::Instance(s.world).isChallangeLevel);
  ASSERT_TRUE(s.reloaded());
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_EQ(s.gh().levelText->text, "CHALLENGE #  3");
  // Only the car-out vehicle needs to leave.
  MovementScript* carOut = s.vehicle(0);
  ASSERT_TRUE(carOut && carOut->isCarOutVehicle);
  s.swipe(*carOut, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return s.gh().WinSound->playCount() == 1; }, 600));
  // Winning a challenge does not advance the regular level number.
  EXPECT_EQ(save(s).ParkingLevel, 31);
  s.run.stepSeconds(2.1);
  EXPECT_TRUE(s.gh().challangeCompleteBtns->activeSelf());
  // The balance was 0 after the entry, so 1200 is the whole reward, 400 more than the entry.
  EXPECT_EQ(save(s).Coins, 1200);
  // The score counts both vehicles of the level, 2 * 75 = 150, although only one has left.
  EXPECT_EQ(save(s).Score, 2 * 75);
  EXPECT_EQ(s.world.prefs().GetInt("ChallangeCleared3"), 1);
  s.run.stepSeconds(0.7);
  EXPECT_TRUE(s.sent("pj_challangelevel_completed_3", "completed"));
}

TEST(Challenges, AVehicleLeavingAfterTheCarOutOneDoesNotPayTheChallengeAgain) {
  RulesScene s;
  TestLevel t;
  t.vehicle(lot_grid::kCarOut, 0, 0, "+z").vehicle(lot_grid::kCar, 2, 0, "+z").carOut();
  s.startChallenge(1, t.data);
  MovementScript* carOut = s.vehicle(0);
  MovementScript* car = s.vehicle(1);
  ASSERT_TRUE(carOut->isCarOutVehicle);
  // Both on their way out; the car-out vehicle passes the exit barrier first.
  s.swipe(*carOut, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return carOut->boundaryFlag; }, 300));
  // The second car has to be swiped before the win, because winning turns swiping off. It is then
  // still driving when the car-out vehicle decides the level.
  s.swipe(*car, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return s.gh().WinSound->playCount() == 1; }, 600));
  ASSERT_TRUE(s.run.runUntil([&] { return s.lf().vehiclesParked == 2; }, 600));
  s.run.stepSeconds(2.5);
  EXPECT_EQ(s.gh().WinSound->playCount(), 1);
  // One reward for challenge 1 is 800; paying again for the second car would make it 1600.
  EXPECT_EQ(save(s).Coins, 800);
  EXPECT_EQ(save(s).Score, 2 * 75);
  s.run.stepSeconds(1);
  const std::vector<std::string> events = s.events();
  // The extra second gives a repeated event time to leave, so a count of 1 means that it was
  // raised once.
  EXPECT_EQ(std::count(events.begin(), events.end(), "pj_challangelevel_completed_1"), 1);
}

TEST(Challenges, AFailedChallengeSilencesTheSirensAndOffersItsOwnButtons) {
  RulesScene s;
  TestLevel t;
  t.vehicle(lot_grid::kCarOut, 3, 1, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").carOut();
  t.pedestrian(0, {{3, 6}});
  s.startChallenge(5, t.data);
  MovementScript* carOut = s.vehicle(0);
  ASSERT_TRUE(carOut->bodyParent);
  // The sirens: the sound sources on the first three children of the body.
  std::vector<platform::AudioSource*> sirens;
  for (int i = 0; i < 3; ++i)
    for (auto* a : carOut->bodyParent->child(i)->GetComponents<platform::AudioSource>())
      sirens.push_back(a);
  // Without this check an empty list would let the loops below pass without testing anything.
  ASSERT_FALSE(sirens.empty());
  // Called directly while the vehicle can still be selected, this shows that the call silences
  // such a vehicle. The sources are then switched on again, so that the check after the hit sees
  // only what the failure itself does.
  s.gh().DisableSirenOnFail(s.lf().vehiclesContainer.get());
  for (auto* a : sirens) EXPECT_FALSE(a->enabled());
  for (auto* a : sirens) a->setEnabled(true);
  s.swipe(*carOut, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return carOut->hasHitTheGranny; }, 200));
  s.run.stepSeconds(0.1);
  // The vehicle that hit is no longer tagged selectable: its sirens play on.
  for (auto* a : sirens) EXPECT_TRUE(a->enabled());
  // Together with the 0.1 s above this is 1.1 s after the hit, just past the failure panel's delay
  // of one second.
  s.run.stepSeconds(1);
  EXPECT_TRUE(s.gh().challangeFailBtns->activeSelf());
  EXPECT_FALSE(s.gh().levelFailButtons->activeSelf());
  s.run.stepSeconds(1.7);
  EXPECT_TRUE(s.sent("pj_challangelevel_failed_5", "failed"));
}

// ---------------------------------------------------------------- losing

// A car driving up column 3 into a pedestrian standing at row 6, and a second car.
LevelData carTowardsPedestrian() {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 3, 1, "+z").vehicle(lot_grid::kCar, 0, 0, "+z");
  t.pedestrian(0, {{3, 6}});
  return t.data;
}

TEST(LevelOutcome, APedestrianHitWithoutVideoShowsTheFailurePanelThenTheEvent) {
  // With no video to offer, no revive opens, and the failure runs its course without waiting for
  // the player.
  RulesScene s(puzzle_testing::Ads::NoVideos);
  s.start(7, carTowardsPedestrian());
  save(s).Coins = 321;
  MovementScript* car = s.vehicle(0);
  s.swipe(*car, kUp);
  ASSERT_TRUE(s.run.runUntil([&] { return car->hasHitTheGranny; }, 200));
  GameplayHandler& gh = s.gh();
  EXPECT_FALSE(gh.revivePenal->activeSelf());
  EXPECT_EQ(gh.FailSound->playCount(), 1);
  s.run.stepSeconds(0.9);
  EXPECT_FALSE(gh.failPanel->activeSelf());
  s.run.stepSeconds(0.2);
  EXPECT_TRUE(gh.failPanel->activeSelf());
  EXPECT_TRUE(gh.levelFailButtons->activeSelf());
  EXPECT_FALSE(gh.challangeFailBtns->activeSelf());
  // Skipping a level costs a video, so without one the button stays hidden.
  EXPECT_FALSE(gh.onfailScreenSkipLevelButton->activeSelf());
  // Failing costs no coins.
  EXPECT_EQ(gh.failTotalCoins->text, "321");
  EXPECT_NE(
      std::find(gh.failCommentsArr.begin(), gh.failCommentsArr.end(), gh.failCommentText->text),
      gh.failCommentsArr.end());
  s.run.stepSeconds(0.8);
  // At 1.9 s after the hit the event has not left yet, and by 2.8 s it has. It follows the panel,
  // which opens at about 1 s.
  EXPECT_FALSE(s.sent("pj_level_failed7", "failed"));
  s.run.stepSeconds(0.9);
  EXPECT_TRUE(s.sent("pj_level_failed7", "failed"));
  // Retry plays the same level again.
  RulesScene::click(RulesScene::buttonIn(gh.levelFailButtons, "RetryButton"));
  ASSERT_TRUE(s.reloaded());
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_EQ(s.gh().levelNum, 7);
}

// ---------------------------------------------------------------- pause

TEST(LevelOutcome, EveryWayOutOfThePauseLeavesAPlayableGame) {
  enum Way { Resume, Restart, Home };
  for (Way way : {Resume, Restart, Home}) {
    SCOPED_TRACE(way);
    RulesScene s;
    s.start(4, cars(2));
    RulesScene::click(s.gh().HUD->findChild("PauseButton"));
    EXPECT_EQ(s.world.time().timeScale, 0);
    EXPECT_TRUE(s.world.audioListener().pause);
    EXPECT_TRUE(s.gh().pausePanel->activeSelf());
    s.run.stepSeconds(1);
    if (way == Resume) {
      RulesScene::click(RulesScene::buttonIn(s.gh().pausePanel, "ResumeButton"));
      EXPECT_FALSE(s.gh().pausePanel->activeSelf());
    } else {
      RulesScene::click(
          RulesScene::buttonIn(s.gh().pausePanel, way == Restart ? "RestartButton" : "HomeButton"));
      // Home loads the menu instead of reloading the puzzle scene, so a reload is required of
      // Restart only.
      ASSERT_TRUE(s.reloaded() || way == Home);
      s.run.stepSeconds(0.5);
    }
    // Time scale and audio pause belong to the world and outlast a scene change, so each way out
    // has to restore them. If the scale stayed at 0, the next scene would stand still.
    EXPECT_EQ(s.world.time().timeScale, 1);
    EXPECT_FALSE(s.world.audioListener().pause);
    if (way == Home) {
      EXPECT_EQ(s.world.scenes().activeSceneName(), scene_names::kMainMenu);
      continue;
    }
    // And the level can be won.
    ASSERT_TRUE(s.runUntilBuilt());
    // clearLot() asks for the vehicles afresh, so after Restart it drives those of the rebuilt
    // level.
    ASSERT_TRUE(clearLot(s));
  }
}

// ---------------------------------------------------------------- back and close

using Back = platform::Application::BackRequest;

void request(RulesScene& s, Back r) {
  s.world.app().backRequest = r;
  s.run.step();
}

bool asked(RulesScene& s) {
  return s.gh().exitQuestion && s.gh().exitQuestion->asking();
}

TEST(LevelOutcome, BackPausesAndResumesAndTheWindowsCloseAsksFirst) {
  RulesScene s;
  s.start(4, cars(2));
  GameplayHandler& gh = s.gh();
  request(s, Back::Key);
  EXPECT_TRUE(gh.pausePanel->activeSelf());
  EXPECT_EQ(s.world.time().timeScale, 0);
  request(s, Back::Key);
  EXPECT_FALSE(gh.pausePanel->activeSelf()) << "a second back goes on playing";
  EXPECT_EQ(s.world.time().timeScale, 1);
  // The window's close asks, over the level, which stands still meanwhile.
  request(s, Back::CloseWindow);
  ASSERT_TRUE(asked(s));
  EXPECT_TRUE(s.world.time().held());
  EXPECT_TRUE(s.world.audioListener().pause);
  EXPECT_FALSE(s.world.app().quitRequested);
  request(s, Back::Key);
  EXPECT_FALSE(asked(s));
  EXPECT_FALSE(gh.pausePanel->activeSelf());
  EXPECT_EQ(s.world.time().timeScale, 1);
  EXPECT_FALSE(s.world.time().held());
  EXPECT_FALSE(s.world.audioListener().pause);
  // Over the pause: closing the question leaves the pause as it was.
  request(s, Back::Key);
  request(s, Back::CloseWindow);
  ASSERT_TRUE(asked(s));
  RulesScene::click(gh.exitQuestion->panel->findChild("Card/StayButton"));
  EXPECT_TRUE(gh.pausePanel->activeSelf());
  EXPECT_EQ(s.world.time().timeScale, 0);
  // Asked again, a close quits; so does EXIT.
  request(s, Back::CloseWindow);
  request(s, Back::CloseWindow);
  EXPECT_TRUE(s.world.app().quitRequested);
  EXPECT_EQ(s.world.app().exitCode, 0);
}

TEST(LevelOutcome, OnTheCompletionPanelBackAsksWhetherToExit) {
  RulesScene s;
  s.start(4, cars(1));
  ASSERT_TRUE(clearLot(s));
  ASSERT_TRUE(s.run.runUntil([&] { return s.gh().completePanel->activeSelf(); }, 60 * 5));
  request(s, Back::Key);
  EXPECT_TRUE(asked(s));
  EXPECT_FALSE(s.gh().pausePanel->activeSelf());
  request(s, Back::Key);
  EXPECT_FALSE(asked(s));
  RulesScene::click(RulesScene::buttonIn(s.gh().levelCompleteBtns, "NextButton"));
  EXPECT_FALSE(s.world.app().quitRequested);
}

}  // namespace
