// The level state: completion, failure and the power-up buttons.
#include "puzzle/level_functionality.h"

#include <gtest/gtest.h>

#include "progress/game_manager.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle_fixture.h"

namespace {

using puzzle_testing::PuzzleScene;
using puzzle_testing::TestLevel;

// Two vehicles, so one parked leaves the level open and two complete it.
LevelData twoCars() {
  return TestLevel().vehicle(lot_grid::kCar, 0, 0, "+z").vehicle(lot_grid::kCar, 2, 0, "+z").data;
}

TEST(LevelFunctionality, CompletesOnceEveryVehicleHasLeft) {
  PuzzleScene s;
  s.loadLevel(3, twoCars());
  ASSERT_TRUE(s.runUntilBuilt());
  LevelFunctionality* level = s.level();
  GameplayHandler* gh = s.controller();
  // The effect is found by position, as the first child of LevelCam; a child placed before it
  // would be checked in its stead.
  platform::GameObject* winEffect = s.world.Find("LevelCam")->child(0);
  // The count is written directly and no car is driven, so this tests the decision alone: 1 of 2
  // leaves everything as it was, 2 of 2 decides the level.
  level->vehiclesParked = 1;
  level->CheckCompletionStatus();
  EXPECT_FALSE(level->flag);
  EXPECT_TRUE(gh->HUD->activeSelf());
  EXPECT_FALSE(winEffect->activeSelf());
  level->vehiclesParked = 2;
  level->CheckCompletionStatus();
  EXPECT_TRUE(level->flag);
  EXPECT_FALSE(gh->HUD->activeSelf());
  EXPECT_TRUE(winEffect->activeSelf());
  EXPECT_FALSE(gh->swipingEnabled);
  // Decided: a later failure changes nothing.
  level->CheckFailStatus();
  EXPECT_EQ(s.controller()->FailSound->playCount(), 0);
}

TEST(LevelFunctionality, FailsOnlyOnce) {
  PuzzleScene s;
  s.loadLevel(3, twoCars());
  ASSERT_TRUE(s.runUntilBuilt());
  s.level()->CheckFailStatus();
  // The first call sets the flag that a win sets too. The second finds the level decided, so the
  // sound is played once, not twice.
  s.level()->CheckFailStatus();
  EXPECT_EQ(s.controller()->FailSound->playCount(), 1);
  EXPECT_TRUE(s.level()->flag);
}

// The first six fields set up a case: the stored level, which introductions were seen, and what
// stands on the lot. The last three are the buttons expected. Eight bools follow each other in a
// row, so a new field must go into the same place in every case.
struct Buttons {
  int parkingLevel;
  bool barrierSeen, characterSeen, hammerSeen;
  bool pedestrians;
  bool barriers;
  bool barrierButton, characterButton, hammerButton;
};

TEST(LevelFunctionality, ShowsThePowerUpButtonsTheLevelCanUse) {
  // Reaching a level does not replace the earlier introductions: at 16 with barriers unseen the
  // pedestrian button stays off, even with its own introduction seen. At 22 the hammer stays off
  // while pedestrians are unseen. At 5, with all three seen, a lot without pedestrians loses just
  // the pedestrian button.
  const Buttons cases[] = {
      // Before each threshold a button waits for its own introduction.
      {5, false, false, false, true, true, false, false, false},
      {5, true, true, true, true, true, true, true, true},
      {5, true, true, true, false, true, true, false, true},
      // From 11 barriers show; from 16 pedestrians once barriers were seen;
      // from 22 the hammer once barriers and pedestrians were.
      {11, false, false, false, true, true, true, false, false},
      {16, false, true, false, true, true, true, false, false},
      {16, true, false, false, true, true, true, true, false},
      {22, true, false, true, true, true, true, true, false},
      {22, true, true, false, true, true, true, true, true},
      // A lot without barriers offers no barrier power-up.
      {11, true, false, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parkingLevel);
    PuzzleScene s;
    TestLevel t;
    t.vehicle(lot_grid::kCar, 0, 0, "+z");
    if (c.pedestrians) t.pedestrian(0, {{3, 2}, {3, 5}});
    if (c.barriers) t.barrier(0, 4, 6);
    s.loadLevel(c.parkingLevel, t.data);
    // The save is changed between load and build, because the buttons are settled while the level
    // starts.
    SaveData* save = SaveData::Instance(s.world);
    save->BarrierPowerUpTutorial = c.barrierSeen;
    save->CharacterPowerUpTutorial = c.characterSeen;
    save->HammerPowerUpTutorial = c.hammerSeen;
    ASSERT_TRUE(s.runUntilBuilt());
    GameplayHandler* gh = s.controller();
    EXPECT_EQ(gh->disableBarriersPowerUpBtn->activeSelf(), c.barrierButton);
    EXPECT_EQ(gh->disableGranniesPowerUpBtn->activeSelf(), c.characterButton);
    EXPECT_EQ(gh->hammerPowerUpBtn->activeSelf(), c.hammerButton);
  }
}

TEST(LevelFunctionality, ChallengesShowNoPowerUpButtons) {
  PuzzleScene s;
  s.loadChallenge(2, TestLevel().vehicle(lot_grid::kCarOut, 0, 0, "+z").carOut().data);
  SaveData::Instance(s.world)->BarrierPowerUpTutorial = true;
  SaveData::Instance(s.world)->HammerPowerUpTutorial = true;
  ASSERT_TRUE(s.runUntilBuilt());
  EXPECT_FALSE(s.controller()->disableBarriersPowerUpBtn->activeSelf());
  EXPECT_FALSE(s.controller()->hammerPowerUpBtn->activeSelf());
}

}  // namespace
