#include "level_asset/level_asset.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "level_model/level_builders.h"
#include "level_model/solver.h"
#include "puzzle_world/lot_grid.h"

using namespace level_model;
using namespace level_asset;
using level_builders::Car;

namespace {

// A 7 x 10 lot with every kind of piece: a car, a van-sized car, a bus, a
// barrier, a closed exit and a pedestrian walking an L.
GridLevel everyPiece() {
  GridLevel level = level_builders::Lot(7, 10);
  level.index = 23;
  level.vehicles = {Car(0, 0, 2, "+X"), Car(3, 2, 2, "-Z"), Car(5, 4, 3, "+Z"), Car(1, 8, 2, "-X")};
  level.barriers = {{6, 0}};
  // This closes the lane straight ahead of the bus, which stands in column 5 facing +Z.
  level.closedExits = {{Direction::PositiveZ, 5}};
  level.pedestrians = {Pedestrian{{{1, 3}, {1, 6}, {3, 6}}}};
  return level;
}

TEST(LevelAsset, AGridLevelComesBackFromItsAsset) {
  for (bool boss : {false, true}) {
    GridLevel level = everyPiece();
    level.isBossLevel = boss;
    // Only the boss pass carries a move count, so the final comparison covers both a set and a
    // zero value.
    level.totalMoves = boss ? 9 : 0;
    std::string error;
    auto asset = AssetOf(level, error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(asset->envPatchIndex, 1);
    EXPECT_EQ(asset->gridSize, "7x10");
    EXPECT_EQ(asset->envNum, 3);
    EXPECT_TRUE(asset->hasCharactersInIt);
    EXPECT_EQ(asset->isBossLevel, boss);
    EXPECT_EQ(asset->vehiclePrefabIndexArr[2], lot_grid::kBus);
    // The closed exit is a barrier too.
    EXPECT_EQ(asset->hurdlePOSArr.size(), 2u);
    auto back = GridLevelOf(*asset, 23, error);
    ASSERT_TRUE(back) << error;
    // Equality also requires the two hurdles to be told apart again, as one barrier and one closed
    // exit.
    EXPECT_EQ(*back, level);
  }
}

// Every lot from 4 x 4 to 8 x 12 cells has an environment of its own, so
// that a level stands in a lot of its puzzle's size, and the first three
// keep the indices stored assets name; a level comes back from any of them.
TEST(LevelAsset, EveryLotSizeHasItsEnvironmentAndTheFirstKeepTheirIndices) {
  EXPECT_EQ(EnvironmentOf(6, 8), 0);
  EXPECT_EQ(EnvironmentOf(7, 10), 1);
  EXPECT_EQ(EnvironmentOf(8, 12), 2);
  std::set<int> seen;
  for (int w = 4; w <= 8; ++w)
    for (int h = 4; h <= 12; ++h) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      const int e = EnvironmentOf(w, h);
      ASSERT_GE(e, 0);
      seen.insert(e);
      GridLevel level = level_builders::Lot(w, h);
      level.vehicles = {Car(0, 0, 2, "+X"), Car(w - 1, 1, 3, "-Z")};
      std::string error;
      auto asset = AssetOf(level, error);
      ASSERT_TRUE(asset) << error;
      EXPECT_EQ(asset->envPatchIndex, e);
      auto back = GridLevelOf(*asset, 0, error);
      ASSERT_TRUE(back) << error;
      EXPECT_EQ(back->vehicles, level.vehicles);
    }
  EXPECT_EQ(seen.size(), lot_grid::kLots.size());
  EXPECT_EQ(EnvironmentOf(9, 8), -1);
  EXPECT_EQ(EnvironmentOf(5, 3), -1);
}

// Road barrier (2.2 x 0.5 m) and traffic cones (2.2 x 0.6 m) alike become
// 2.2 m squares, as wide as the widest vehicle.
TEST(LevelAsset, BarriersOfEitherTemplateCoverTheSameSquare) {
  std::string error;
  auto asset = AssetOf(everyPiece(), error);
  ASSERT_TRUE(asset) << error;
  // The scales below are read by position, so the template order has to hold first.
  ASSERT_EQ(asset->hurdlePrefabIndexArr, (std::vector<int32_t>{1, 0}));
  const platform::Vec3 cones = asset->hurdleSCLArr[0];
  const platform::Vec3 road = asset->hurdleSCLArr[1];
  EXPECT_FLOAT_EQ(road.x, 1);
  // The scale multiplies the template's depth: 0.5 x 4.4 = 2.2 m here, and 0.6 x 3.667 = 2.2 m for
  // the cones.
  EXPECT_FLOAT_EQ(road.z, 4.4f);
  EXPECT_FLOAT_EQ(cones.x, 1);
  EXPECT_FLOAT_EQ(cones.z, 2.2f / 0.6f);
}

TEST(LevelAsset, ACarOutLevelKeepsItsCarOutVehicle) {
  GridLevel level = everyPiece();
  level.index = 151;
  // Vehicle 1 rather than 0, so an index lost on the way and left at zero would be noticed.
  level.carOutVehicle = 1;
  std::string error;
  auto asset = AssetOf(level, error);
  ASSERT_TRUE(asset) << error;
  EXPECT_TRUE(asset->isCarOutLevel);
  EXPECT_EQ(asset->vehiclePrefabIndexArr[1], lot_grid::kCarOut);
  auto back = GridLevelOf(*asset, 151, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->carOutVehicle, 1);
}

TEST(LevelAsset, RefusesWhatTheGameCannotShowOrTheGridCannotHold) {
  std::string error;
  GridLevel odd = everyPiece();
  odd.width = 9;
  EXPECT_FALSE(AssetOf(odd, error));
  EXPECT_NE(error.find("9x10"), std::string::npos) << error;

  GridLevel long4 = everyPiece();
  long4.vehicles[0].length = 4;
  EXPECT_FALSE(AssetOf(long4, error));
  EXPECT_NE(error.find("vehicle 0"), std::string::npos) << error;

  auto asset = AssetOf(everyPiece(), error);
  ASSERT_TRUE(asset);
  LevelData offGrid = *asset;
  offGrid.vehiclePOSArr[1].x += 1.0f;
  EXPECT_FALSE(GridLevelOf(offGrid, 23, error));
  EXPECT_NE(error.find("vehicle 1"), std::string::npos) << error;

  LevelData noLot = *asset;
  noLot.envPatchIndex = 99;
  EXPECT_FALSE(GridLevelOf(noLot, 23, error));
  EXPECT_NE(error.find("envPatchIndex"), std::string::npos) << error;
}

}  // namespace
