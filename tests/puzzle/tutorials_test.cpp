// The puzzle's self-teaching: the first level's hands, the power-up
// introductions (order, one per level, once per player) and the step panel.
#include <gtest/gtest.h>

#include "frontend/pref_keys.h"
#include "platform/files.h"
#include "platform/render/screen_pointer.h"
#include "platform/render/ui_layout.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "puzzle/game_tutorial.h"
#include "puzzle/tutorial.h"
#include "puzzle_world/movement_script.h"
#include "rules_fixture.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using puzzle_testing::RulesScene;
using puzzle_testing::TestLevel;

// Dereferences the instance unchecked, so call it once the progress record exists: inside the
// `before` callback at the earliest.
SaveData& save(RulesScene& s) {
  return *SaveData::Instance(s.world);
}

// Vehicle 0 is the car at 0, 0, which the swipe test drives; the barrier gives the barrier
// introduction something to be about.
LevelData barriersAndCars() {
  TestLevel t;
  t.vehicle(lot_grid::kCar, 0, 0, "+z").vehicle(lot_grid::kCar, 5, 0, "+z").barrier(0, 3, 7);
  return t.data;
}

// One row of the table: the level, the stock of the three power-ups, which introductions the
// player has already seen, and the one expected to show.
struct Intro {
  const char* name;
  int level;
  int barriers, characters, hammers;
  bool barrierSeen, characterSeen, hammerSeen;
  bool dropBarrierContainer;
  // Which introduction shows: 0 none, 1 barriers, 2 pedestrians, 3 hammer.
  int shows;
};

TEST(PowerUpIntroduction, TheFirstCandidateDecidesAndAtMostOneShows) {
  // The candidates are tried in the order barriers, pedestrians, hammer. In the first row barriers
  // and hammer are both in stock and unseen, and barriers win. In the third the barriers are
  // chosen but their container is gone; the hammer, though in stock and unseen, does not step in,
  // so nothing shows.
  const Intro cases[] = {
      {"barriers before the hammer", 12, 2, 0, 2, false, false, false, false, 1},
      {"only the hammer in stock", 23, 0, 0, 1, true, true, false, false, 3},
      {"first candidate lacks its container", 23, 1, 0, 1, false, true, false, true, 0},
      {"all seen", 12, 3, 3, 3, true, true, true, false, 0},
      {"hidden button ends it", 5, 1, 0, 0, false, false, false, false, 0},
  };
  for (const Intro& c : cases) {
    SCOPED_TRACE(c.name);
    RulesScene s;
    // Stock and seen flags are set before the controller starts, so its choice is made from the
    // row's values and not from a fresh record.
    s.start(c.level, barriersAndCars(), [&] {
      save(s).BarrierPowerUps = c.barriers;
      save(s).CharacterPowerUps = c.characters;
      save(s).HammerPowerUps = c.hammers;
      save(s).BarrierPowerUpTutorial = c.barrierSeen;
      save(s).CharacterPowerUpTutorial = c.characterSeen;
      save(s).HammerPowerUpTutorial = c.hammerSeen;
    });
    GameplayHandler& gh = s.gh();
    // Dropped after the scene is built but before the wait in which the introduction would appear,
    // so the choice meets a missing container.
    if (c.dropBarrierContainer) s.lf().hurldesParentObj.reset();
    s.run.stepSeconds(1.6);
    const GameplayHandler::ObjectRef panels[] = {gh.barrierTutorialPanel, gh.characterTutorialPanel,
                                                 gh.hammerTutorialPanel};
    const GameplayHandler::ObjectRef buttons[] = {
        gh.disableBarriersPowerUpBtn, gh.disableGranniesPowerUpBtn, gh.hammerPowerUpBtn};
    // Both arrays follow the numbering of `shows`, shifted by one: `shows` 3 expects just index 2
    // active, and 0 matches no index, so all three panels and button hints must be off.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(panels[i]->activeSelf(), c.shows == i + 1) << i;
      EXPECT_EQ(buttons[i]->child(0)->activeSelf(), c.shows == i + 1) << i;
    }
    EXPECT_EQ(gh.isTutorialActiveFlag, c.shows != 0);
    if (c.shows == 1) {
      // Nothing has been pressed yet: showing the introduction is enough to mark it seen. The
      // hammer, passed over here, keeps its flag clear and can still be introduced later.
      EXPECT_TRUE(save(s).BarrierPowerUpTutorial);
      EXPECT_FALSE(save(s).HammerPowerUpTutorial);
      // The save has to be finished before the file is read, or the search could run on older
      // contents.
      GSF_SaveLoad::WaitForSaves(s.world);
      EXPECT_NE(platform::ReadFile(GSF_SaveLoad::GetSavePath(s.world))
                    .value_or("")
                    .find("\"BarrierPowerUpTutorial\": true"),
                std::string::npos);
    }
    if (c.shows == 3) {
      EXPECT_TRUE(save(s).HammerPowerUpTutorial);
    }
    // When nothing shows, the barrier flag keeps the value it was given. In the row without a
    // container it stays false, so that introduction is not used up.
    if (c.shows == 0) {
      EXPECT_EQ(save(s).BarrierPowerUpTutorial, c.barrierSeen);
    }
  }
}

// The introduction points at the button, but the board stays the player's:
// the first swipe drives (it was swallowed until the button was pressed),
// and a press over the introduction's band reaches the lot beneath it.
TEST(PowerUpIntroduction, TheFirstSwipeDrivesAndTheHintStaysUntilTheButtonIsPressed) {
  RulesScene s;
  s.start(12, barriersAndCars(), [&] { save(s).BarrierPowerUps = 1; });
  s.run.stepSeconds(1.6);
  GameplayHandler& gh = s.gh();
  ASSERT_TRUE(gh.barrierTutorialPanel->activeSelf());
  const platform::UiLayout l =
      platform::UiLayout::Build(s.world, platform::CanvasScale::forScreen(540, 960));
  const platform::UiRect band = l.nodes()[l.indexOf(gh.barrierTutorialPanel.get())].rect;
  // A negative hit means no UI node lies at the band's centre, which also lets the press through
  // to the lot; hence a null `under` passes below.
  const int hit = l.hitTest((band.min + band.max) * 0.5f);
  const GameObject* under = hit < 0 ? nullptr : l.nodes()[static_cast<size_t>(hit)].object;
  EXPECT_TRUE(!under || (under != gh.barrierTutorialPanel.get() &&
                         !under->isChildOf(gh.barrierTutorialPanel.get())))
      << "the introduction takes the press";
  MovementScript* car = s.vehicle(0);
  // The swipe is made while the introduction is still open, and must neither be blocked by it nor
  // close it.
  s.swipe(*car, {0, 40});
  EXPECT_TRUE(car->startMoving);
  EXPECT_TRUE(gh.barrierTutorialPanel->activeSelf());
  EXPECT_TRUE(gh.disableBarriersPowerUpBtn->child(0)->activeSelf());
  RulesScene::click(gh.disableBarriersPowerUpBtn);
  EXPECT_FALSE(gh.isTutorialActiveFlag);
  EXPECT_FALSE(gh.barrierTutorialPanel->activeSelf());
  EXPECT_FALSE(gh.disableBarriersPowerUpBtn->child(0)->activeSelf());
}

TEST(PowerUpIntroduction, ThePedestrianNoticeComesFirstAndBossLevelsShowNone) {
  {
    RulesScene s;
    TestLevel t;
    t.vehicle(lot_grid::kCar, 0, 0, "+z").barrier(0, 3, 7).pedestrian(0, {{3, 4}});
    s.start(16, t.data, [&] { save(s).BarrierPowerUps = 1; });
    // Two seconds is longer than the 1.6 that bring up an introduction elsewhere, so the barrier
    // panel is absent because the notice is open and not because it is still to come.
    s.run.stepSeconds(2);
    EXPECT_TRUE(s.gh().grannyPanel->activeSelf());
    EXPECT_FALSE(s.gh().barrierTutorialPanel->activeSelf());
    RulesScene::click(s.gh().grannyPanel->findChild("CloseButton"));
    s.run.stepSeconds(1.6);
    EXPECT_TRUE(s.gh().barrierTutorialPanel->activeSelf());
  }
  RulesScene s;
  // Barriers are in stock and unseen, as in the case that shows them on level 12, so the boss
  // level alone accounts for the missing panel. The flag checked below stays clear, leaving the
  // introduction for a later level.
  s.start(22, barriersAndCars(), [&] { save(s).BarrierPowerUps = 1; });
  s.run.stepSeconds(2);
  EXPECT_FALSE(s.gh().barrierTutorialPanel->activeSelf());
  EXPECT_FALSE(save(s).BarrierPowerUpTutorial);
}

// The widget a press at the centre of `o` on screen works, or none.
const GameObject* topWidgetAtCentreOf(platform::World& world, const platform::ScreenPointer& p,
                                      const GameObject& o) {
  // The result is null when `o` is not in the layout, when nothing is hit, or when the node hit
  // belongs to no widget. Comparing the result with `o` itself therefore tells whether something
  // else covers its centre.
  const platform::UiLayout l = platform::UiLayout::Build(world, p.canvas());
  const int i = l.indexOf(&o);
  if (i < 0) return nullptr;
  const int hit = l.hitTest(l.nodes()[static_cast<size_t>(i)].rect.center());
  const int widget = hit < 0 ? -1 : l.widgetFor(hit);
  return widget < 0 ? nullptr : l.nodes()[static_cast<size_t>(widget)].object;
}

// A challenge's introduction is the popup of its start: no introduction of
// a button and no pedestrian notice comes up over it (they covered its OK
// and pointed at buttons under its dim, and the player was stuck), whatever
// the player taps beside the card or swipes over the board meanwhile, with
// the ads loading and showing their banners. Its OK closes it, the HUD is
// the player's and the hint's introduction follows.
TEST(PowerUpIntroduction, AChallengesIntroductionStaysOnTopUntilItsOkIsPressed) {
  // The level reached decides the regular level's popups: 40 none, 16 the
  // first pedestrian notice, 44 a boss level's.
  for (int reached : {40, 16, 44}) {
    SCOPED_TRACE(reached);
    RulesScene s(puzzle_testing::Ads::VideosFill);
    TestLevel t;
    // The car-out vehicle is added first, so the ordinary car is vehicle 1, the one swiped at the
    // end.
    t.vehicle(lot_grid::kCarOut, 2, 0, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").carOut();
    t.pedestrian(0, {{4, 4}});
    platform::ScreenPointer pointer(s.world, 540, 960);
    s.startChallenge(2, t.data, [&] {
      save(s).ParkingLevel = reached;
      // With hints in stock and their introduction unseen, the hint panel is due; while the popup
      // is open, its absence is the popup's doing.
      s.world.prefs().SetInt(pref_keys::kHintPowerUps, 2);
      s.world.prefs().SetInt(pref_keys::kHintPowerUpTutorial, 0);
    });
    GameplayHandler& gh = s.gh();
    GameObject* intro = gh.challangeModeTutorial.get();
    ASSERT_TRUE(intro->activeSelf());
    GameObject* ok = intro->findChild("CloseButton");
    ASSERT_TRUE(ok);
    // Press and release each get a frame of their own, so the game sees the button down before it
    // goes up.
    auto tap = [&](Vec2 at) {
      pointer.press(at);
      s.run.step(1);
      pointer.release(at);
      s.run.step(1);
    };
    // The path is covered in six moves, one per frame: a way of {0, 120} advances 20 pixels at a
    // time. The divisor must stay a float, since integer division would give 0 until the last
    // move.
    auto swipe = [&](Vec2 from, Vec2 way) {
      pointer.press(from);
      s.run.step(1);
      for (int i = 1; i <= 6; ++i) {
        pointer.move(from + way * (i / 6.0f));
        s.run.step(1);
      }
      pointer.release(from + way);
      s.run.step(1);
    };
    // Four seconds of play beside the card and over the board.
    const Vec2 beside[] = {{20, 480}, {520, 300}, {270, 930}, {270, 40}};
    // A round takes 2 frames for the tap and 8 for each of three swipes, 26 in all or about 0.4 s
    // at 60 frames a second; with the 0.6 s wait that makes about one second. `round` also indexes
    // `beside`, so the two counts must match.
    for (int round = 0; round < 4; ++round) {
      tap(beside[round]);
      for (MovementScript* v : s.vehicles()) swipe(s.screenOf(*v), {0, 120});
      swipe({270, 480}, {-150, 0});
      s.run.stepSeconds(0.6);
      EXPECT_TRUE(intro->activeSelf()) << round;
      EXPECT_EQ(topWidgetAtCentreOf(s.world, pointer, *ok), ok) << round;
      EXPECT_FALSE(gh.hintTutorialPanel->activeSelf()) << round;
      EXPECT_FALSE(gh.grannyPanel->activeSelf()) << round;
      EXPECT_FALSE(gh.bossLevelPopup->activeSelf()) << round;
      for (MovementScript* v : s.vehicles()) EXPECT_FALSE(v->startMoving) << round;
    }
    // Being held back must not count as being seen, or the hint's introduction could not follow
    // below.
    EXPECT_EQ(s.world.prefs().GetInt(pref_keys::kHintPowerUpTutorial, 0), 0);
    // A real tap at the button's place, not a direct click, so anything lying over OK would make
    // this fail.
    tap(pointer.screenRect(*ok)->center());
    EXPECT_FALSE(intro->activeSelf());
    s.run.stepSeconds(1.6);
    EXPECT_TRUE(gh.hintTutorialPanel->activeSelf());
    GameObject* pause = gh.HUD->findChild("PauseButton");
    ASSERT_TRUE(pause);
    EXPECT_EQ(topWidgetAtCentreOf(s.world, pointer, *pause), pause);
    EXPECT_EQ(topWidgetAtCentreOf(s.world, pointer, *gh.hintPowerUpBtn), gh.hintPowerUpBtn.get());
    // And the board is the player's again.
    MovementScript* car = s.vehicle(1);
    swipe(s.screenOf(*car), {0, 120});
    EXPECT_TRUE(car->startMoving);
  }
}

// ---------------------------------------------------------------- first level

TEST(FirstLevelHands, TheHandMovesFromVehicleToVehicleAsEachLeaves) {
  RulesScene s;
  TestLevel t;
  for (int c : {0, 2, 4, 5}) t.vehicle(lot_grid::kCar, c, 0, "+z");
  s.start(1, t.data);
  Tutorial* tutorial = Tutorial::instance(s.world);
  ASSERT_TRUE(tutorial);
  ASSERT_EQ(tutorial->cars.size(), 3u);
  // The list is taken once, so an index keeps meaning the same vehicle while others leave the lot.
  auto vehicles = s.vehicles();
  // False both when the vehicle has no hand and when its hand is inactive.
  auto handOn = [](MovementScript* v) {
    GameObject* hand = v->gameObject().findChild("HandPointer");
    return hand && hand->activeSelf();
  };
  EXPECT_TRUE(handOn(vehicles[0]));
  EXPECT_FALSE(handOn(vehicles[1]));
  EXPECT_FALSE(handOn(vehicles[2]));
  // The fourth vehicle is not followed: its leaving changes nothing.
  s.swipe(*vehicles[3], {0, 40});
  ASSERT_TRUE(s.run.runUntil([&] { return vehicles[3]->boundaryFlag; }, 300));
  EXPECT_EQ(tutorial->cars.size(), 3u);
  // The hand must already be on vehicle i before it is driven out, then go off there and come on
  // at i + 1. After the third there is no next one, hence the bound of 2 inside.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(handOn(vehicles[i]));
    s.swipe(*vehicles[i], {0, 40});
    ASSERT_TRUE(s.run.runUntil([&] { return vehicles[i]->boundaryFlag; }, 300));
    EXPECT_FALSE(handOn(vehicles[i]));
    if (i < 2) {
      EXPECT_TRUE(handOn(vehicles[i + 1]));
    }
  }
  EXPECT_TRUE(tutorial->pointers.empty());
}

TEST(FirstLevelHands, OtherLevelsHaveNoTutorial) {
  RulesScene s;
  s.start(2, barriersAndCars());
  EXPECT_FALSE(Tutorial::instance(s.world));
}

// ---------------------------------------------------------------- step panel

TEST(GameTutorial, EachStepWaitsForThePlayerAndTheNextFollowsThreeSecondsLater) {
  RulesScene s;
  s.start(2, barriersAndCars());
  GameObject* holder = s.world.CreateObject("Instructions");
  GameTutorial* steps = nullptr;
  {
    // Panel and steps are assigned within the construction scope and the first frame runs after it
    // closes, so the component finds them filled when it shows its first step.
    auto scope = s.world.construction();
    steps = holder->AddComponent<GameTutorial>();
    steps->MsgPanel = s.world.CreateObject("MsgPanel", holder);
    for (int i = 0; i < 2; ++i) {
      GameObject* step = s.world.CreateObject("Step" + std::to_string(i), holder);
      // Steps begin hidden, so one seen active later was turned on by the component.
      step->SetActive(false);
      steps->Instruction.emplace_back(step);
    }
    steps->MsgPanel->SetActive(false);
  }
  s.run.step();
  EXPECT_TRUE(steps->MsgPanel->activeSelf());
  EXPECT_TRUE(steps->Instruction[0]->activeSelf());
  EXPECT_EQ(steps->x, 1);
  // `x` is the number of the step being shown, counted from 1. A call for another number is
  // ignored: with `x` at 1, asking for 2 leaves step 1 up.
  steps->ShowInstruction(2);
  EXPECT_TRUE(steps->Instruction[0]->activeSelf());
  EXPECT_EQ(steps->x, 1);
  steps->ShowInstruction(1);
  EXPECT_FALSE(steps->MsgPanel->activeSelf());
  EXPECT_FALSE(steps->Instruction[0]->activeSelf());
  EXPECT_FALSE(steps->nextMsg);
  // The two waits bracket the three-second pause: nothing at 2.9 s, the second step by 3.1 s.
  // `nextMsg` is false during the pause and true again once the step is up.
  s.run.stepSeconds(2.9);
  EXPECT_FALSE(steps->Instruction[1]->activeSelf());
  s.run.stepSeconds(0.2);
  EXPECT_TRUE(steps->Instruction[1]->activeSelf());
  EXPECT_TRUE(steps->nextMsg);
  // Finishing the last step starts the same pause, but there is no third step to show: `x` moves
  // on to 3 and the panel stays closed.
  steps->ShowInstruction(2);
  s.run.stepSeconds(3.1);
  EXPECT_FALSE(steps->MsgPanel->activeSelf());
  EXPECT_EQ(steps->x, 3);
}

}  // namespace
