/*
 * Lets a test save a record, change the file behind the game's back and load it again, all in the
 * test's own world. Saves can still be under way when SaveProgress returns, so fileText and
 * writeFileText wait for them before touching the file. The records themselves are compared as
 * text through FieldsOf.
 */
#include "progress_fixture.h"

#include <memory>

#include "platform/files.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data_json.h"

namespace progress_testing {

std::string ProgressTest::savePath() const {
  return dir.file(GSF_SaveLoad::kSaveFileName);
}

std::vector<std::string> ProgressTest::rejectedFiles() const {
  return GSF_SaveLoad::GetRejectedPaths(world);
}

std::string ProgressTest::lastRejectedText() const {
  const std::vector<std::string> files = rejectedFiles();
  // The list is oldest first, so back() is the newest. An unreadable file gives "" just as an
  // empty list does.
  return files.empty() ? "" : platform::ReadFile(files.back()).value_or("");
}

std::string ProgressTest::fileText() const {
  // The file on disk, as another process would find it once the saves are done.
  GSF_SaveLoad::WaitForSaves(world);
  return platform::ReadFile(savePath()).value_or("");
}

nlohmann::ordered_json ProgressTest::fileJson() const {
  // A missing file reads as "", which makes parse throw and so fails the test. The ordered type
  // keeps the members in file order when a test edits and dumps them.
  return nlohmann::ordered_json::parse(fileText());
}

void ProgressTest::writeFileText(const std::string& text) const {
  // Written over the file as another program would: after the saves so far.
  GSF_SaveLoad::WaitForSaves(world);
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(platform::WriteFileAtomically(savePath(), text));
}

SaveData& ProgressTest::loadRecord() {
  LoadProgressRecord(world);
  return *SaveData::Instance(world);
}

void ProgressTest::saveRecord(const SaveData& record) {
  // The assignment copies the list pointers, not the lists, so the live record and `record` share
  // their entries afterwards.
  SaveData::Publish(world) = record;
  GSF_SaveLoad::SaveProgress(world);
}

// Each call makes new lists, so a test may change the entries of one sample without touching
// another.
SaveData SampleRecord() {
  SaveData r;
  r.playerName = "Sample Driver";
  r.playerAvatarIndex = 2;
  r.ParkingLevel = 37;
  r.usevibration = false;
  r.Cash = 4100;
  r.Coins = 950;
  r.Score = 6075;
  r.currentVehiclePack = 3;
  r.currentTrailPack = 4;
  r.BarrierPowerUps = 5;
  r.CharacterPowerUps = 6;
  r.HammerPowerUps = 7;
  r.BarrierPowerUpTutorial = true;
  r.CharacterPowerUpTutorial = true;
  r.HammerPowerUpTutorial = true;
  r.ZazurirEvuModeCompleted = true;
  r.ZazurirEvuFirstTrial = true;
  r.LotManagementLevel = 2;
  r.LotManagementTutorial = 8;
  r.isLotManagementUnlocked = true;
  r.ParkingLotLevelData = std::make_shared<std::vector<ParkingLotLevelsSaveableData>>(
      std::vector<ParkingLotLevelsSaveableData>{{3, 5}, {1, 2}});
  r.vehiclesPack = std::make_shared<std::vector<VehicleSaveableAttributes>>(
      std::vector<VehicleSaveableAttributes>{{0, false}, {700, true}});
  r.trailsPack = std::make_shared<std::vector<TrailSaveableAttributes>>(
      std::vector<TrailSaveableAttributes>{{0, false}, {900, true}});
  return r;
}

std::string FieldsOf(const SaveData& record) {
  SaveData withoutHash = record;
  // Cleared on a copy: a loaded record carries a hash and a sample has none, which would make
  // equal records differ.
  withoutHash.hashOfSaveData.reset();
  return SaveDataToJsonText(withoutHash);
}

}  // namespace progress_testing
