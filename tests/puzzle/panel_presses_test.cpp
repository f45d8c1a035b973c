// Presses as the window delivers them: through the interface's pointer
// router first, what it leaves to the world's input. The centre of every
// button of every panel and of the HUD runs that button, on a portrait and a
// landscape screen; a press on a shown panel never reaches the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "panel_cases.h"
#include "platform/game_object.h"
#include "platform/render/ui_layout.h"
#include "platform/render/ui_pointer_router.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/movement_script.h"
#include "scenes/frontend/frontend_scenes.h"
#include "stand_in_scenes.h"

namespace {

using platform::CanvasScale;
using platform::GameObject;
using platform::PointerEvent;
using platform::Vec2;
using puzzle_testing::PuzzleScene;
using puzzle_testing::TestLevel;
using Kind = PointerEvent::Kind;
using puzzle_testing::PanelCase;
using puzzle_testing::PanelCaseName;
using puzzle_testing::PanelCases;
using puzzle_testing::ShowPanel;

// The interface in front of the world, as the windowed loop has it.
class Pointer {
 public:
  Pointer(platform::World& world, int width, int height)
      : world_(world), canvas_(CanvasScale::forScreen(width, height)) {
    world.screen().width = width;
    world.screen().height = height;
    world.screen().safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  void deliver(Kind kind, Vec2 at) {
    const PointerEvent e{kind, at, 0};
    if (!router_.route(world_, e, canvas_)) world_.input().queue(e);
  }
  void tap(Vec2 at) {
    deliver(Kind::Press, at);
    deliver(Kind::Release, at);
  }
  // The centre of `object` on screen, pixels.
  Vec2 centreOf(const GameObject& object) const {
    const platform::UiLayout layout = platform::UiLayout::Build(world_, canvas_);
    const int i = layout.indexOf(&object);
    if (i < 0) return {-1, -1};
    return canvas_.toScreen(layout.nodes()[static_cast<size_t>(i)].rect.center());
  }

 private:
  platform::World& world_;
  CanvasScale canvas_;
  platform::UiPointerRouter router_;
};

struct ScreenSize {
  int width, height;
};
const ScreenSize kScreens[] = {{540, 960}, {1280, 720}};

class PanelPresses : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelPresses, TheCentreOfEveryButtonRunsThatButton) {
  const PanelCase& panel = GetParam();
  for (const ScreenSize& size : kScreens) {
    SCOPED_TRACE(std::string(panel.name) + " at " + std::to_string(size.width) + "x" +
                 std::to_string(size.height));
    PuzzleScene s;
    RegisterFrontendScenes(s.world);
    RegisterStandInScenes(s.world);
    // The window's shape from the start: the HUD lays itself out for it.
    Pointer pointer(s.world, size.width, size.height);
    s.loadLevel(12, TestLevel().vehicle(lot_grid::kCar, 0, 0, "+z").data);
    ASSERT_TRUE(s.runUntilBuilt());
    // Every challenge open, so their tiles are buttons that answer.
    SaveData::Instance(s.world)->ParkingLevel = 12;
    SaveData::Instance(s.world)->ZazurirEvuModeCompleted = true;
    GameplayHandler& gh = *s.controller();
    gh.ChallangeModeUnlockingMethod();
    const std::vector<GameObject*> shown = panel.shown(gh);
    ShowPanel(gh, shown);
    // The buttons of the case that show.
    std::vector<platform::Button*> buttons;
    GameObject* root = panel.pressed == PanelCase::kHud ? gh.HUD.get() : shown[panel.pressed];
    for (platform::Button* b : root->GetComponentsInChildren<platform::Button>())
      if (b->interactable && b->gameObject().activeInHierarchy() &&
          std::find(buttons.begin(), buttons.end(), b) == buttons.end())
        buttons.push_back(b);
    ASSERT_FALSE(buttons.empty());
    std::map<const platform::Button*, int> runs;
    for (platform::Button* b : buttons) b->onClick.AddListener([&runs, b] { ++runs[b]; });
    for (platform::Button* b : buttons) {
      // Each press finds the case as the player sees it, whatever the last one opened.
      ShowPanel(gh, shown);
      runs.clear();
      pointer.tap(pointer.centreOf(b->gameObject()));
      EXPECT_EQ(runs[b], 1) << b->gameObject().name << " did not run";
      EXPECT_EQ(runs.size(), 1u) << "the press on " << b->gameObject().name
                                 << " ran another button";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, PanelPresses, testing::ValuesIn(PanelCases()),
                         [](const testing::TestParamInfo<PanelCase>& info) {
                           return PanelCaseName(info.param);
                         });

TEST(PanelPresses, ASwipeUnderTheBossPopupNeitherSpendsAMoveNorMovesACar) {
  PuzzleScene s;
  s.loadLevel(11, TestLevel().vehicle(lot_grid::kCar, 2, 0, "+z").boss(10).data);
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  GameplayHandler& gh = *s.controller();
  ASSERT_TRUE(gh.bossLevelPopup->activeSelf());
  MovementScript* car = s.vehicle(0);
  Pointer pointer(s.world, 540, 960);
  const Vec2 from = s.screenOf(*car);
  pointer.deliver(Kind::Press, from);
  s.run.step();
  for (int i = 1; i <= 4; ++i) {
    pointer.deliver(Kind::Move, from + Vec2{0, 15.0f * i});
    s.run.step();
  }
  pointer.deliver(Kind::Release, from + Vec2{0, 60});
  s.run.step(30);
  EXPECT_EQ(s.level()->totalMoves, 10);
  EXPECT_FALSE(car->startMoving);
  // With the popup closed the same swipe drives the car and spends a move.
  pointer.tap(pointer.centreOf(*gh.bossLevelPopup->findChild("CloseButton")));
  s.run.step();
  ASSERT_FALSE(gh.bossLevelPopup->activeSelf());
  pointer.deliver(Kind::Press, from);
  s.run.step();
  for (int i = 1; i <= 4; ++i) {
    pointer.deliver(Kind::Move, from + Vec2{0, 15.0f * i});
    s.run.step();
  }
  pointer.deliver(Kind::Release, from + Vec2{0, 60});
  s.run.step();
  EXPECT_EQ(s.level()->totalMoves, 9);
  EXPECT_TRUE(car->startMoving || car->boundaryFlag);
}

}  // namespace
