/*
 * Pins down the progress record's starting values, its copying and its life within a World. A
 * record is published once per world and then refilled in place by each load, so pointers to it
 * stay usable. The tests save a sample, load it, change the live record and load or save again,
 * then compare fields, addresses or the file. The lists are held by shared pointers, so a copied
 * record still refers to the same entries.
 */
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
  // The lists start as null, not as empty vectors, so code that reads a fresh record must check
  // them before use.
  EXPECT_EQ(r.ParkingLotLevelData, nullptr);
  EXPECT_EQ(r.vehiclesPack, nullptr);
  EXPECT_EQ(r.trailsPack, nullptr);
  // No hash at all, which is different from an empty one.
  EXPECT_FALSE(r.hashOfSaveData.has_value());
}

// Every parameter must land in its own field: distinct values catch a swap.
TEST(SaveDataConstruction, CopyingConstructionStoresEachParameterInItsField) {
  auto lots = std::make_shared<std::vector<ParkingLotLevelsSaveableData>>();
  auto vehicles = std::make_shared<std::vector<VehicleSaveableAttributes>>();
  auto trails = std::make_shared<std::vector<TrailSaveableAttributes>>();
  // The numbers run from 2 to 13 without a repeat, and the five flags before the 12 alternate, so
  // exchanging two neighbours shows. Vibration and the hash are not passed; the checks at the end
  // expect them on and absent.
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
  // Compares pointers: the constructor must keep the very lists it was given, not equal copies.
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
  // The sample must start with vibration off, and with a hash set above, or the checks on the copy
  // would pass without anything having been changed.
  ASSERT_FALSE(source.usevibration);
  SaveData::Publish(world) = source;

  SaveData copy = GSF_SaveLoad::SaveObjectCreator(world);

  EXPECT_TRUE(copy.usevibration);
  EXPECT_FALSE(copy.hashOfSaveData.has_value());
  SaveData expected = source;
  expected.usevibration = true;
  EXPECT_EQ(FieldsOf(copy), FieldsOf(expected));
  // Shared, not copied: a change through the copy is seen by the source.
  EXPECT_EQ(copy.ParkingLotLevelData, source.ParkingLotLevelData);
  EXPECT_EQ(copy.vehiclesPack, source.vehiclesPack);
  EXPECT_EQ(copy.trailsPack, source.trailsPack);
  // Entry 1 of the sample starts locked, so finding it unlocked in the live record proves that the
  // list is shared.
  copy.vehiclesPack->at(1).Locked = false;
  EXPECT_FALSE(SaveData::Instance(world)->vehiclesPack->at(1).Locked);
}

// The second world must have no record, and asking for it must not disturb the 7 coins of the
// first.
TEST(SaveDataInstance, EachWorldStartsWithoutARecord) {
  platform::World first;
  SaveData::Publish(first).Coins = 7;
  EXPECT_EQ(SaveData::Instance(first)->Coins, 7);
  platform::World second;
  EXPECT_EQ(SaveData::Instance(second), nullptr);
  EXPECT_EQ(SaveData::Instance(first)->Coins, 7);
}

// The main menu loads on every visit: the one record of the run is filled
// again, so whatever was not saved is replaced by the file's values.
TEST_F(ProgressTest, LoadingAgainRefillsTheOneRecordInPlace) {
  saveRecord(SampleRecord());
  SaveData* first = &loadRecord();
  // One change to a plain field and one inside a list: the reload must undo both, bringing Coins
  // back from 1 to 950 and restoring the list entry.
  first->Coins = 1;
  first->vehiclesPack->at(0).Locked = !first->vehiclesPack->at(0).Locked;
  SaveData* second = &loadRecord();
  // The same address, so the load filled the existing record instead of making another.
  EXPECT_EQ(first, second);
  EXPECT_EQ(FieldsOf(*second), FieldsOf(SampleRecord()));
}

// Components keep the pointer they took at start; what they write through it
// after a reload is what the next save stores.
TEST_F(ProgressTest, CoinsWrittenThroughACachedReferenceReachTheSaveFileAfterAReload) {
  saveRecord(SampleRecord());
  SaveData* cached = &loadRecord();
  // This second load comes between taking the pointer and writing through it. Had it replaced the
  // record, the 50 coins would go to an object that the save does not read.
  loadRecord();
  cached->Coins += 50;
  GSF_SaveLoad::SaveProgress(world);
  // Read from the file first, 950 + 50 = 1000, then through a load. With no warning logged, the
  // hash matched and no value was out of range.
  EXPECT_EQ(fileJson()["Coins"], SampleRecord().Coins + 50);
  EXPECT_EQ(loadRecord().Coins, SampleRecord().Coins + 50);
  EXPECT_EQ(log.count(platform::LogLevel::Warning), 0);
}

// Both loads run in the same world, so the flag's change from false to true comes from the
// argument alone; left out, it marks the session initialized.
TEST_F(ProgressTest, LotEntryPointLoadsWithoutMarkingTheSessionInitialized) {
  LoadProgressRecord(world, /*markInitialized=*/false);
  ASSERT_NE(SaveData::Instance(world), nullptr);
  EXPECT_FALSE(GameManager::Instance(world).Initialized);
  LoadProgressRecord(world);
  EXPECT_TRUE(GameManager::Instance(world).Initialized);
}

}  // namespace
