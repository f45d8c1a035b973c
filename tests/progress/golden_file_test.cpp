// The save file's exact layout, pinned by a file written once and kept in the
// repository: a change of member order, names, indentation or hash input
// breaks every player's save, so it must show up here first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/files.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress_fixture.h"

namespace {

using progress_testing::FieldsOf;
using progress_testing::ProgressTest;

constexpr const char* kGoldenPath = ZAZURIR_PROGRESS_GOLDEN;
// Checked once against a SHA-256 computed outside the game over the hash
// input rebuilt from the golden file (vibration on, empty hash).
constexpr const char* kGoldenHash =
    "4a21b79779956c875edbebbf0ce9304d487a9031d77210513796c966b34486f8";

// A small full record: vibration off (stored, not hashed), a name that needs
// escaping and UTF-8, a few entries in every list.
SaveData GoldenRecord() {
  SaveData r;
  r.playerName = "Zo\xc3\xab \"Turbo\"";
  r.playerAvatarIndex = 3;
  r.ParkingLevel = 42;
  r.usevibration = false;
  r.Cash = 12345;
  r.Coins = 678;
  r.Score = 9000;
  r.currentVehiclePack = 2;
  r.currentTrailPack = 1;
  r.BarrierPowerUps = 2;
  r.CharacterPowerUps = 1;
  r.HammerPowerUps = 4;
  r.BarrierPowerUpTutorial = true;
  r.CharacterPowerUpTutorial = true;
  r.HammerPowerUpTutorial = false;
  r.ZazurirEvuModeCompleted = false;
  r.ZazurirEvuFirstTrial = true;
  r.LotManagementLevel = 3;
  r.LotManagementTutorial = 5;
  r.isLotManagementUnlocked = true;
  r.ParkingLotLevelData = std::make_shared<std::vector<ParkingLotLevelsSaveableData>>(
      std::vector<ParkingLotLevelsSaveableData>{{2, 4}, {3, 6}, {1, 2}});
  r.vehiclesPack = std::make_shared<std::vector<VehicleSaveableAttributes>>(
      std::vector<VehicleSaveableAttributes>{{0, false}, {500, false}, {1500, true}});
  r.trailsPack = std::make_shared<std::vector<TrailSaveableAttributes>>(
      std::vector<TrailSaveableAttributes>{{0, false}, {800, true}});
  return r;
}

TEST_F(ProgressTest, SavingTheGoldenRecordGivesTheGoldenBytes) {
  saveRecord(GoldenRecord());
  const std::string written = fileText();
  if (std::getenv("ZAZURIR_UPDATE_GOLDEN")) {
    ASSERT_TRUE(platform::WriteFileAtomically(kGoldenPath, written));
    FAIL() << "golden file rewritten; check its diff and the hash, then run again without "
              "ZAZURIR_UPDATE_GOLDEN";
  }
  std::optional<std::string> golden = platform::ReadFile(kGoldenPath);
  ASSERT_TRUE(golden.has_value()) << kGoldenPath;
  EXPECT_EQ(written, *golden);
  EXPECT_EQ(SaveData::Instance(world)->hashOfSaveData, kGoldenHash);
}

TEST_F(ProgressTest, LoadingTheGoldenFileFindsNoModification) {
  std::optional<std::string> golden = platform::ReadFile(kGoldenPath);
  ASSERT_TRUE(golden.has_value()) << kGoldenPath;
  writeFileText(*golden);

  SaveData& loaded = loadRecord();

  EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning));
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(GoldenRecord()));
  EXPECT_EQ(loaded.hashOfSaveData, kGoldenHash);
  EXPECT_EQ(fileText(), *golden);
}

}  // namespace
