#include "progress/save_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress_fixture.h"

namespace {

using progress_testing::FieldsOf;
using progress_testing::ProgressTest;
using progress_testing::SampleRecord;

TEST(SaveDataConstruction, HasTheValuesOfAFreshPlayer) {
  SaveData r;
  EXPECT_EQ(r.playerName, "(No Name)");
  EXPECT_EQ(r.playerAvatarIndex, 0);
  EXPECT_EQ(r.ParkingLevel, 1);
  EXPECT_TRUE(r.usevibration);
  EXPECT_EQ(r.Cash, 0);
  EXPECT_EQ(r.Coins, 0);
  EXPECT_EQ(r.Score, 0);
  EXPECT_EQ(r.currentVehiclePack, 0);
  EXPECT_EQ(r.currentTrailPack, 0);
  EXPECT_EQ(r.BarrierPowerUps, 0);
  EXPECT_EQ(r.CharacterPowerUps, 0);
  EXPECT_EQ(r.HammerPowerUps, 0);
  EXPECT_FALSE(r.BarrierPowerUpTutorial);
  EXPECT_FALSE(r.CharacterPowerUpTutorial);
  EXPECT_FALSE(r.HammerPowerUpTutorial);
  EXPECT_FALSE(r.ZazurirEvuModeCompleted);
  EXPECT_FALSE(r.ZazurirEvuFirstTrial);
  EXPECT_EQ(r.LotManagementLevel, 1);
  EXPECT_EQ(r.LotManagementTutorial, 0);
  EXPECT_FALSE(r.isLotManagementUnlocked);
  EXPECT_EQ(r.ParkingLotLevelData, nullptr);
  EXPECT_EQ(r.vehiclesPack, nullptr);
  EXPECT_EQ(r.trailsPack, nullptr);
  EXPECT_FALSE(r.hashOfSaveData.has_value());
}

// Every parameter must land in its own field: distinct values catch a swap.
TEST(SaveDataConstruction, CopyingConstructionStoresEachParameterInItsField) {
  auto lots = std::make_shared<std::vector<ParkingLotLevelsSaveableData>>();
  auto vehicles = std::make_shared<std::vector<VehicleSaveableAttributes>>();
  auto trails = std::make_shared<std::vector<TrailSaveableAttributes>>();
  SaveData r("Ana", 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, true, false, true, false, true, 12, lots,
             vehicles, trails, 13, true);
  EXPECT_EQ(r.playerName, "Ana");
  EXPECT_EQ(r.playerAvatarIndex, 2);
  EXPECT_EQ(r.ParkingLevel, 3);
  EXPECT_EQ(r.Cash, 4);
  EXPECT_EQ(r.Coins, 5);
  EXPECT_EQ(r.Score, 6);
  EXPECT_EQ(r.currentVehiclePack, 7);
  EXPECT_EQ(r.currentTrailPack, 8);
  EXPECT_EQ(r.BarrierPowerUps, 9);
  EXPECT_EQ(r.CharacterPowerUps, 10);
  EXPECT_EQ(r.HammerPowerUps, 11);
  EXPECT_TRUE(r.BarrierPowerUpTutorial);
  EXPECT_FALSE(r.CharacterPowerUpTutorial);
  EXPECT_TRUE(r.HammerPowerUpTutorial);
  EXPECT_FALSE(r.ZazurirEvuModeCompleted);
  EXPECT_TRUE(r.ZazurirEvuFirstTrial);
  EXPECT_EQ(r.LotManagementLevel, 12);
  EXPECT_EQ(r.ParkingLotLevelData, lots);
  EXPECT_EQ(r.vehiclesPack, vehicles);
  EXPECT_EQ(r.trailsPack, trails);
  EXPECT_EQ(r.LotManagementTutorial, 13);
  EXPECT_TRUE(r.isLotManagementUnlocked);
  EXPECT_TRUE(r.usevibration);
  EXPECT_FALSE(r.hashOfSaveData.has_value());
}

TEST_F(ProgressTest, HashInputCopyHasVibrationOnNoHashAndSharesTheLists) {
  SaveData source = SampleRecord();
  source.hashOfSaveData = "abc";
  ASSERT_FALSE(source.usevibration);
  SaveData::SetInstance(std::make_shared<SaveData>(source));

  SaveData copy = GSF_SaveLoad::SaveObjectCreator();

  EXPECT_TRUE(copy.usevibration);
  EXPECT_FALSE(copy.hashOfSaveData.has_value());
  SaveData expected = source;
  expected.usevibration = true;
  EXPECT_EQ(FieldsOf(copy), FieldsOf(expected));
  // Shared, not copied: a change through the copy is seen by the source.
  EXPECT_EQ(copy.ParkingLotLevelData, source.ParkingLotLevelData);
  EXPECT_EQ(copy.vehiclesPack, source.vehiclesPack);
  EXPECT_EQ(copy.trailsPack, source.trailsPack);
  copy.vehiclesPack->at(1).Locked = false;
  EXPECT_FALSE(SaveData::Instance()->vehiclesPack->at(1).Locked);
}

TEST(SaveDataInstance, EachWorldStartsWithoutARecord) {
  {
    platform::World first;
    SaveData::SetInstance(std::make_shared<SaveData>());
    EXPECT_NE(SaveData::Instance(), nullptr);
  }
  EXPECT_EQ(SaveData::Instance(), nullptr);
  platform::World second;
  EXPECT_EQ(SaveData::Instance(), nullptr);
}

// The main menu loads on every visit: a new object, the same values.
TEST_F(ProgressTest, LoadingTwicePublishesADifferentRecordWithEqualValues) {
  saveRecord(SampleRecord());
  SaveData* first = &loadRecord();
  std::string firstFields = FieldsOf(*first);
  SaveData* second = &loadRecord();
  EXPECT_NE(first, second);
  EXPECT_EQ(FieldsOf(*second), firstFields);
  EXPECT_EQ(FieldsOf(*second), FieldsOf(SampleRecord()));
}

// Components keep the pointer they took at start; a reload must not free it.
TEST_F(ProgressTest, AReplacedRecordStaysAliveForThoseStillHoldingIt) {
  saveRecord(SampleRecord());
  std::weak_ptr<SaveData> first = world.shared<SaveData>();
  loadRecord();
  loadRecord();
  ASSERT_FALSE(first.expired());
  EXPECT_NE(first.lock().get(), SaveData::Instance());
  EXPECT_EQ(first.lock()->Coins, SampleRecord().Coins);
}

TEST_F(ProgressTest, LotEntryPointLoadsWithoutMarkingTheSessionInitialized) {
  LoadProgressRecord(/*markInitialized=*/false);
  ASSERT_NE(SaveData::Instance(), nullptr);
  EXPECT_FALSE(GameManager::Instance()->Initialized);
  LoadProgressRecord();
  EXPECT_TRUE(GameManager::Instance()->Initialized);
}

}  // namespace
