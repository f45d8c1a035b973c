// Capture, build, capture again: the level builder turns a captured asset
// back into the scene it came from, so a second capture of the built puzzle
// scene (its containers on the level state) gives the same asset.
#include <gtest/gtest.h>

#include "capture_fixture.h"
#include "platform/world.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/capture/spawn_scriptable_level.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/vehicle_axis.h"

namespace {

using capture_testing::AuthoringRun;
using puzzle_testing::PuzzleScene;

// The example's Lot (environment 0), a plain level.
LevelData plainDesignerAsset() {
  LevelData d;
  d.gridSize = "6x8";
  return d;
}

TEST(CaptureRoundTrip, TheBuiltSceneCapturesToTheSameAsset) {
  LevelData first;
  {
    AuthoringRun a(
        capture_testing::ReadText(ZZ_CAPTURE_EXAMPLES_DIR "/level_sample.authoring.json"),
        plainDesignerAsset());
    ASSERT_TRUE(a.runUntilDone());
    ASSERT_TRUE(a.tool->problem().empty()) << a.tool->problem();
    first = *a.asset;
  }
  ASSERT_EQ(first.vehiclePrefabIndexArr.size(), 4u);
  ASSERT_EQ(first.hurdlePrefabIndexArr.size(), 1u);
  ASSERT_EQ(first.characterWPArr.size(), 1u);
  ASSERT_TRUE(first.hasCharactersInIt);

  PuzzleScene s;
  s.loadLevel(2, first);
  ASSERT_TRUE(s.runUntilBuilt());
  // The captured angles give every vehicle its driving axis back.
  ASSERT_EQ(s.vehicles().size(), 4u);
  EXPECT_EQ(s.vehicle(0)->axis(), VehicleAxis::PositiveZ);
  EXPECT_EQ(s.vehicle(1)->axis(), VehicleAxis::PositiveX);
  EXPECT_EQ(s.vehicle(2)->axis(), VehicleAxis::NegativeZ);
  EXPECT_EQ(s.vehicle(3)->axis(), VehicleAxis::NegativeX);

  auto second = std::make_shared<LevelData>(plainDesignerAsset());
  LevelFunctionality* level = s.level();
  ASSERT_NE(level, nullptr);
  auto* tool = level->gameObject().AddComponent<SpawnScriptableLevel>();
  tool->lvlData = second;
  ASSERT_TRUE(s.run.runUntil([&] { return tool->finished() || !tool->problem().empty(); }, 600));
  ASSERT_TRUE(tool->problem().empty()) << tool->problem();
  EXPECT_EQ(*second, first);
}

}  // namespace
