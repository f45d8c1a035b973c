// What the garage sells is what the puzzle shows: the chosen vehicle pack's
// bodies in its palette's colours and the chosen trail pack's tyre marks;
// and a level button starts the puzzle with the menu's play action.
#include "content/pack_looks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/vehicle_palettes.h"
#include "frontend/scene_names.h"
#include "menu_fixture.h"
#include "platform/render.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle_world/level_information.h"
#include "puzzle_world/movement_script.h"

namespace {

using front_testing::MenuFixture;

using PackLooks = MenuFixture;

TEST_F(PackLooks, ThePuzzlesVehiclesWearTheChosenPacks) {
  seed([](SaveData& s, platform::PlayerPrefs&) {
    s.currentVehiclePack = 2;
    s.currentTrailPack = 3;
  });
  auto l = launch(scene_names::kPuzzle);
  ASSERT_TRUE(l->run.runUntil(
      [&] {
        GameplayHandler* gh = GameplayHandler::instance(l->world);
        return gh && gh->swipingEnabled;
      },
      600));
  const auto vehicles = l->world.FindObjectsOfType<MovementScript>();
  ASSERT_FALSE(vehicles.empty());
  for (MovementScript* v : vehicles) {
    platform::GameObject* bodies = v->bodyParent.get();
    ASSERT_NE(bodies, nullptr);
    int shown = 0;
    for (platform::GameObject* body : bodies->children())
      if (body->activeSelf() && !body->destroying()) {
        ++shown;
        // Painted from the pack's palette, so that neighbours differ.
        const platform::Color c = body->GetComponent<platform::MeshRenderer>()->color;
        const auto palette = content::VehiclePalette(2);
        EXPECT_NE(std::find(palette.begin(), palette.end(), c), palette.end());
      }
    EXPECT_EQ(shown, 1);
    auto* trail = v->tyresTrail->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->color, content::TrailPackColor(3));
  }
}

TEST_F(PackLooks, ALevelButtonSetsTheLevelAndPlaysThroughTheMenu) {
  auto l = openMenu();
  auto* button = l->world.CreateObject("LevelButton")->AddComponent<LevelInformation>();
  button->levelNum = 7;
  button->SetLevelToPlay();
  EXPECT_TRUE(menu(*l).loadingscreen->activeSelf());
  l->run.stepSeconds(0.3);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kPuzzle);
  SaveData saved;
  ASSERT_TRUE(savedRecord(saved));
  EXPECT_EQ(saved.ParkingLevel, 7);
}

}  // namespace
