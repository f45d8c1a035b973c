// The session controller: start-up labels and popups, and turning presses
// and swipes through the injected pointer into commands.
#include "puzzle/gameplay_handler.h"

#include <gtest/gtest.h>

#include <climits>

#include "ads/puzzle_session_link.h"
#include "platform/physics/physics.h"
#include "progress/game_manager.h"
#include "progress/save_data.h"
#include "puzzle/level_functionality.h"
#include "puzzle/puzzle_texts.h"
#include "puzzle_fixture.h"
#include "puzzle_world/level_generation.h"
#include "puzzle_world/movement_script.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using puzzle_testing::PuzzleScene;
using puzzle_testing::TestLevel;

// Places two cars despite its name: the first, at 2, 2, takes `facing` and is the one the tests
// drive as vehicle(0); the second stands at 0, 0 and always faces +z.
LevelData oneCar(const std::string& facing = "+z") {
  return TestLevel().vehicle(lot_grid::kCar, 2, 2, facing).vehicle(lot_grid::kCar, 0, 0, "+z").data;
}

// Loads and builds the level in its constructor, so anything a test must put in place before
// start-up (coins, stored level, volume) cannot go through it; those tests use PuzzleScene
// directly.
struct Started {
  PuzzleScene s;
  explicit Started(int level, const LevelData& d = oneCar()) {
    s.loadLevel(level, d);
    // EXPECT rather than ASSERT, since ASSERT returns from the function and cannot be used in a
    // constructor. A failed build is reported, but the test body still runs.
    EXPECT_TRUE(s.runUntilBuilt());
    s.run.step(2);
  }
  GameplayHandler& gh() { return *s.controller(); }
};

std::string text(const platform::Ref<platform::Text>& t) {
  return t ? t->text : "<none>";
}

TEST(GameplayStart, LabelsRegularAndBossLevels) {
  {
    Started st(5);
    EXPECT_EQ(st.gh().levelNum, 5);
    EXPECT_EQ(st.gh().totalLevels, 66);
    EXPECT_EQ(text(st.gh().levelText), "LEVEL  #  5");
    EXPECT_FALSE(st.gh().bossLevelPopup->activeSelf());
  }
  {
    // The boss label carries the level divided by 11, not the level itself: 22 reads as 2 here,
    // and 66 as 6 in the last-level test.
    Started st(22);
    EXPECT_EQ(text(st.gh().levelText), "BOSS LEVEL #  2");
    EXPECT_TRUE(st.gh().bossLevelPopup->activeSelf());
  }
}

TEST(GameplayStart, TheHudShowsThePlayersCoinsFromTheStart) {
  PuzzleScene s;
  s.loadLevel(4, oneCar());
  // Written after the level is loaded but before the build is run, because the HUD's label is
  // filled during start-up.
  SaveData::Instance(s.world)->Coins = 321;
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_EQ(text(s.controller()->availableCoins), "321");
}

TEST(GameplayStart, TheLastLevelHasNoSkipButton) {
  PuzzleScene s;
  s.loadLevel(66, oneCar());
  // Switched on first, so that finding it off afterwards shows start-up hid it and not that the
  // scene had it off already.
  s.controller()->inGameSkipLevelButton->SetActive(true);
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_FALSE(s.controller()->inGameSkipLevelButton->activeSelf());
  EXPECT_EQ(text(s.controller()->levelText), "BOSS LEVEL #  6");
}

// Past the last level, and at a level of 0 or less (which once left the
// loading screen up for good), the puzzle starts again at level 1.
TEST(GameplayStart, OutsideTheLevelsStartsAgainAtOne) {
  // 67 is the first number past the 66 levels. INT_MAX and INT_MIN are the values where adding or
  // subtracting one would overflow, so they also cover arithmetic done on the stored level.
  for (int stored : {67, INT_MAX, 0, -1, INT_MIN}) {
    SCOPED_TRACE(stored);
    PuzzleScene s;
    s.loadLevel(1, oneCar());
    // Replaces the level that loadLevel(1) was given, before start-up reads it. The corrected
    // number must also be written back to the save, which is checked below.
    SaveData::Instance(s.world)->ParkingLevel = stored;
    ASSERT_TRUE(s.runUntilBuilt());
    EXPECT_EQ(s.controller()->levelNum, 1);
    EXPECT_EQ(SaveData::Instance(s.world)->ParkingLevel, 1);
    // The builder counts from 0 while the controller and the save count from 1, so level 1 is 0
    // here.
    EXPECT_EQ(s.builder()->levelNum, 0);
  }
}

TEST(GameplayStart, WritesThePowerUpStocksAndLoadsTheVolume) {
  PuzzleScene s;
  s.loadLevel(3, oneCar());
  SaveData::Instance(s.world)->BarrierPowerUps = 2;
  SaveData::Instance(s.world)->HammerPowerUps = 5;
  s.world.prefs().SetFloat(puzzle_texts::kMasterVolumeKey, 0.25f);
  // Time stands still before start-up; the last check shows that start-up set the scale back to 1.
  s.world.time().timeScale = 0;
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_EQ(text(s.controller()->disableBarriersCount), "2");
  // No stock was stored for this power-up, so its label must show 0 rather than stay blank.
  EXPECT_EQ(text(s.controller()->disableGranniesCount), "0");
  EXPECT_EQ(text(s.controller()->hammerCount), "5");
  EXPECT_FLOAT_EQ(s.world.audioListener().volume, 0.25f);
  EXPECT_EQ(s.world.time().timeScale, 1);
}

struct ChallengeIntro {
  int challenge;
  const char* text;
  const char* sprite;
};

TEST(GameplayStart, IntroducesTheChallengeByItsNumber) {
  const ChallengeIntro cases[] = {
      {4, "SOLVE THE PUZZLE TO TAKE OUT THE AMBULANCE", "ambulance"},
      {5, "SOLVE THE PUZZLE TO TAKE OUT THE POLICE CAR", "police_car"},
      {6, "SOLVE THE PUZZLE TO TAKE OUT THE POLICE VAN", "police_van"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.challenge);
    PuzzleScene s;
    s.loadChallenge(c.challenge, TestLevel().vehicle(lot_grid::kCarOut, 2, 2, "+z").carOut().data);
    ASSERT_TRUE(s.runUntilBuilt());
    GameplayHandler& gh = *s.controller();
    EXPECT_EQ(text(gh.levelText), "CHALLENGE #  " + std::to_string(c.challenge));
    GameObject* intro = gh.challangeModeTutorial.get();
    EXPECT_TRUE(intro->activeSelf());
    // The intro's text and picture are found by position, child 0 and child 1, so reordering them
    // in the scene breaks these checks.
    EXPECT_EQ(intro->child(0)->GetComponent<platform::Text>()->text, c.text);
    EXPECT_EQ(intro->child(1)->GetComponent<platform::Image>()->sprite, c.sprite);
    EXPECT_FALSE(gh.inGameSkipLevelButton->activeSelf());
  }
}

TEST(GameplayStart, LevelSixteenShowsTheFirstPedestrianNotice) {
  Started st(16);
  GameplayHandler& gh = st.gh();
  EXPECT_TRUE(gh.grannyPanel->activeSelf());
  EXPECT_EQ(text(gh.grannyText), gh.grannyTextArr[0]);
  EXPECT_TRUE(gh.grannySpritesArr[0]->activeSelf());
  EXPECT_FALSE(gh.grannySpritesArr[1]->activeSelf());
  EXPECT_FALSE(gh.grannySpritesArr[2]->activeSelf());
  // Its close button hides it.
  gh.grannyPanel->findChild("CloseButton")->GetComponent<platform::Button>()->Click();
  EXPECT_FALSE(gh.grannyPanel->activeSelf());
}

TEST(GameplayStart, OtherLevelsShowNoPedestrianNotice) {
  Started st(17);
  EXPECT_FALSE(st.gh().grannyPanel->activeSelf());
}

// ---------------------------------------------------------------- input

TEST(GameplayInput, FourteenPixelsKeepTheSelectionFifteenCommand) {
  // Input is read once per step, so each press or move needs a step before its effect can be
  // checked. The swipe is measured from where the press began, not from the previous step: the
  // second move adds just 1 pixel to the first 14, and that reaches the 15 that command the car.
  Started st(2);
  auto& s = st.s;
  MovementScript* car = s.vehicle(0);
  const Vec2 at = s.screenOf(*car);
  s.run.press(at);
  s.run.step();
  EXPECT_EQ(st.gh().ms.get(), car);
  EXPECT_TRUE(st.gh().isDraging);
  EXPECT_EQ(st.gh().lastVehicle.get(), &car->gameObject());
  s.run.moveTo(at + Vec2{0, 14});
  s.run.step();
  EXPECT_FALSE(car->startMoving);
  EXPECT_EQ(st.gh().ms.get(), car);
  EXPECT_TRUE(st.gh().isDraging);
  EXPECT_EQ(st.gh().swipeDelta, (Vec2{0, 14}));
  s.run.moveTo(at + Vec2{0, 15});
  s.run.step();
  EXPECT_TRUE(car->startMoving);
  EXPECT_TRUE(car->MoveForward);
  EXPECT_FALSE(car->MoveBackward);
  // One press gives one command: the selection and the drag are over.
  EXPECT_FALSE(st.gh().ms);
  EXPECT_FALSE(st.gh().isDraging);
  EXPECT_EQ(st.gh().startTouch, (Vec2{0, 0}));
  s.run.release(at + Vec2{0, 15});
  s.run.step();
}

struct SwipeCase {
  const char* facing;
  Vec2 delta;
  bool forward;
};

TEST(GameplayInput, TheCommandFollowsTheSwipeAndTheFacing) {
  // A swipe across the vehicle is not refused: facing +x, both up and right mean forward. The
  // diagonals have equal parts on both axes, so neither is the longer one; 20, 20 is about 28
  // pixels long, well past the 15 needed.
  const SwipeCase cases[] = {
      {"-z", {0, 30}, false}, {"-z", {0, -30}, true},    {"+x", {0, 30}, true},
      {"+x", {30, 0}, true},  {"+x", {-30, 0}, false},   {"-x", {-30, 0}, true},
      {"+z", {20, 20}, true}, {"+z", {-20, -20}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.facing) + " " + std::to_string(c.delta.x) + "," +
                 std::to_string(c.delta.y));
    Started st(2, oneCar(c.facing));
    MovementScript* car = st.s.vehicle(0);
    st.s.swipe(*car, c.delta);
    EXPECT_TRUE(car->startMoving);
    EXPECT_EQ(car->MoveForward, c.forward);
    EXPECT_EQ(car->MoveBackward, !c.forward);
  }
}

TEST(GameplayInput, TouchesWorkLikeThePointer) {
  Started st(2);
  auto& s = st.s;
  MovementScript* car = s.vehicle(0);
  const Vec2 at = s.screenOf(*car);
  s.run.touchBegin(at);
  s.run.step();
  EXPECT_EQ(st.gh().ms.get(), car);
  // 20 pixels down is past the threshold and against the car's +z facing, hence backward.
  s.run.touchMove(at + Vec2{0, -20});
  s.run.step();
  EXPECT_TRUE(car->startMoving);
  EXPECT_TRUE(car->MoveBackward);
  s.run.touchEnd(at + Vec2{0, -20});
  s.run.step();
  EXPECT_FALSE(st.gh().isDraging);
}

TEST(GameplayInput, SelectingAVehicleStoresItsPoseAndStopsIt) {
  Started st(2);
  auto& s = st.s;
  MovementScript* car = s.vehicle(0);
  // Puts the car in the state of one under way, so the checks below show that the press itself
  // stops it and makes its body kinematic again.
  car->startMoving = car->MoveForward = true;
  car->rb->setKinematic(false);
  s.run.press(s.screenOf(*car));
  s.run.step();
  EXPECT_FALSE(car->startMoving || car->MoveForward || car->MoveBackward);
  EXPECT_TRUE(car->rb->isKinematic());
  EXPECT_EQ(car->reSpawnPos, car->transform().localPosition);
  EXPECT_EQ(car->reSpawnRotation, car->transform().localRotation);
  // Pressing the ground clears the selection; the release ends the drag.
  s.run.release(s.screenOf(*car));
  s.run.step();
  // A point five units along z from the car and one below its position, so the press lands on the
  // ground and not on a vehicle.
  s.run.press(s.screenOf(car->transform().position() + platform::Vec3{0, -1, 5}));
  s.run.step();
  EXPECT_FALSE(st.gh().ms);
}

TEST(GameplayInput, NothingIsCommandedBeforeTheLevelIsReadyOrDuringARevive) {
  PuzzleScene s;
  s.loadLevel(2, oneCar());
  // Too short for the level to be ready, which the next check confirms.
  s.run.stepSeconds(0.3);
  ASSERT_FALSE(s.controller()->swipingEnabled);
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  MovementScript* car = s.vehicle(0);
  s.controller()->isRevive = true;
  s.swipe(*car, {0, 40});
  EXPECT_FALSE(car->startMoving);
  // Cleared before the next case, so that the hammer flag alone has to hold the second swipe back.
  s.controller()->isRevive = false;
  // (A power-up introduction holds nothing back: tutorials_test.)
  s.controller()->hammerPowerUpUsed = true;
  s.swipe(*car, {0, 40});
  EXPECT_FALSE(car->startMoving);
}

TEST(GameplayInput, ABossLevelCountsMovesEvenForRefusedSwipes) {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 2, 2, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").boss(3);
  Started st(11, t.data);
  auto& s = st.s;
  MovementScript* car = s.vehicle(0);
  // Already moving: the move is used, nothing is commanded.
  s.run.press(s.screenOf(*car));
  s.run.step();
  // Set after the press has been handled, because selecting a vehicle clears these flags. Backward
  // is chosen since an upward swipe on a +z car would command forward: had the swipe been obeyed,
  // the flags would change.
  car->startMoving = true;
  car->MoveBackward = true;
  s.run.moveTo(s.screenOf(*car) + Vec2{0, 30});
  s.run.step();
  s.run.release(s.screenOf(*car) + Vec2{0, 30});
  s.run.step();
  // boss(3) gives three moves, and the refused swipe used one, leaving 2.
  EXPECT_EQ(s.level()->totalMoves, 2);
  EXPECT_EQ(text(st.gh().movesText), "2");
  EXPECT_TRUE(car->MoveBackward);
  EXPECT_FALSE(car->MoveForward);
  // With no moves left a press selects nothing.
  car->startMoving = car->MoveBackward = false;
  s.level()->totalMoves = 0;
  s.swipe(*car, {0, 30});
  EXPECT_FALSE(car->startMoving);
  EXPECT_FALSE(st.gh().ms);
  EXPECT_EQ(s.level()->totalMoves, 0);
}

}  // namespace

namespace {

TEST(GameplayStart, TheAdFacadeReachesTheControllerThroughItsLink) {
  Started st(5);
  const PuzzleSessionLink* link = LinkedPuzzleSession(st.s.world);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->controller.get(), &st.gh());
  // The completion panel is opened before the banner is asked for through the link; the log line
  // is how the test sees that the call went through.
  st.gh().completePanel->SetActive(true);
  link->showAdaptiveBanner();
  EXPECT_TRUE(st.s.log.contains("Adaptive Banner is called after interstitial is closed"));
}

}  // namespace
