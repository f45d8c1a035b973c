/*
 * Saves, loads and deletes the progress record through a world and checks the live record, the
 * stored JSON and the log against each other. The rule under test is that the hash is taken over
 * the record's JSON text with vibration set to true and the hash member blank, while the file
 * stores the real vibration value and the finished hash. A load repeats that calculation from what
 * it parsed; on a mismatch it keeps the edited file aside and starts a fresh record. The fixture
 * supplies the world, its directory and the captured log, which keeps growing through a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "progress/save_data_json.h"
#include "progress_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::LogLevel;
using progress_testing::FieldsOf;
using progress_testing::ProgressTest;
using progress_testing::SampleRecord;

// The hash input rebuilt from a stored file by hand: vibration on, empty hash.
std::string HashInputOf(Json stored) {
  // Assigning to a member that is already there keeps its position in the ordered JSON. That
  // matters because the text is hashed, so a moved member would give another hash.
  stored["usevibration"] = true;
  stored["hashOfSaveData"] = "";
  // The indent of two has to match the layout the game hashes, since the digest depends on each
  // space and line break.
  return stored.dump(2);
}

// The case of the digits matters because a stored hash is compared as exact text; the
// HashUppercase edit below relies on that.
TEST(HashGenerator, IsLowercaseHexSha256OfTheUtf8Bytes) {
  EXPECT_EQ(GSF_SaveLoad::HashGenerator(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(GSF_SaveLoad::HashGenerator("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // "é" is the two bytes c3 a9.
  EXPECT_EQ(GSF_SaveLoad::HashGenerator("\xc3\xa9"),
            GSF_SaveLoad::HashGenerator(std::string{'\xc3', '\xa9'}));
}

TEST_F(ProgressTest, SavePathIsTheSaveFileInTheDataDirectory) {
  // Comparing as paths goes element by element, so a doubled separator in the joined string would
  // not fail the test.
  EXPECT_EQ(std::filesystem::path(GSF_SaveLoad::GetSavePath(world)),
            std::filesystem::path(dir.path()) / "SavedGame.json");
}

TEST_F(ProgressTest, FreshInstallWritesTheConstructionValuesWithTheirHash) {
  ASSERT_FALSE(std::filesystem::exists(savePath()));
  SaveData& record = loadRecord();

  EXPECT_EQ(FieldsOf(record), FieldsOf(SaveData()));
  EXPECT_TRUE(GameManager::Instance(world).Initialized);
  // The load itself starts the first save. The existence check below asks the file system
  // directly, so pending writes have to finish first.
  GSF_SaveLoad::WaitForSaves(world);
  ASSERT_TRUE(std::filesystem::exists(savePath()));
  Json stored = fileJson();
  EXPECT_EQ(stored["ParkingLevel"], 1);
  EXPECT_EQ(stored["usevibration"], true);
  EXPECT_EQ(stored["playerName"], "(No Name)");
  // A list the record holds as null is written as an empty array, not as null and not left out.
  EXPECT_EQ(stored["ParkingLotLevelData"], Json::array());
  EXPECT_EQ(stored["vehiclesPack"], Json::array());
  EXPECT_EQ(stored["trailsPack"], Json::array());
  std::string hash = stored["hashOfSaveData"];
  EXPECT_EQ(hash, GSF_SaveLoad::HashGenerator(HashInputOf(stored)));
  // The live record already carries its hash by now, so this holds only if the hash input leaves
  // that value blank.
  EXPECT_EQ(hash, GSF_SaveLoad::HashGenerator(GSF_SaveLoad::SaveObjectJSON(world)));
  EXPECT_EQ(record.hashOfSaveData, hash);
  // A missing file is a normal first start and must not be reported as a problem.
  EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0);
}

TEST_F(ProgressTest, MembersAreTheFieldsInDeclarationOrderOnePerLine) {
  saveRecord(SampleRecord());
  std::vector<std::string> names;
  // Held in a variable because items() refers to the JSON object, and a temporary would be gone
  // before the loop ran. The ordered type yields keys as they stand in the file; the default type
  // would sort them and hide a wrong order.
  const Json stored = fileJson();
  for (const auto& member : stored.items()) names.push_back(member.key());
  const std::vector<std::string> expected = {"playerName",
                                             "playerAvatarIndex",
                                             "ParkingLevel",
                                             "usevibration",
                                             "Cash",
                                             "Coins",
                                             "Score",
                                             "currentVehiclePack",
                                             "currentTrailPack",
                                             "BarrierPowerUps",
                                             "CharacterPowerUps",
                                             "HammerPowerUps",
                                             "BarrierPowerUpTutorial",
                                             "CharacterPowerUpTutorial",
                                             "HammerPowerUpTutorial",
                                             "ZazurirEvuModeCompleted",
                                             "ZazurirEvuFirstTrial",
                                             "LotManagementLevel",
                                             "LotManagementTutorial",
                                             "isLotManagementUnlocked",
                                             "ParkingLotLevelData",
                                             "vehiclesPack",
                                             "trailsPack",
                                             "hashOfSaveData"};
  // Order is part of the format: the hash covers the text, so moving a field would make existing
  // files fail their check.
  EXPECT_EQ(names, expected);
  std::string text = fileText();
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // "begins with" test.
  EXPECT_EQ(text.rfind("{\n  \"playerName\": \"Sample Driver\",\n", 0), 0u);
  EXPECT_NE(text.find("\"vehiclesPack\": [\n    {\n      \"Price\": 0,\n      \"Locked\": false\n"),
            std::string::npos);
  // The file must not begin with a UTF-8 byte order mark.
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(ProgressTest, VibrationIsStoredButNotHashed) {
  SaveData record = SampleRecord();
  record.usevibration = false;
  saveRecord(record);

  Json stored = fileJson();
  EXPECT_EQ(stored["usevibration"], false);
  // A copy that differs only in vibration. Its text is the hash input for both records, so
  // switching vibration never invalidates a file.
  SaveData vibrating = record;
  vibrating.usevibration = true;
  EXPECT_EQ(stored["hashOfSaveData"], GSF_SaveLoad::HashGenerator(SaveDataToJsonText(vibrating)));
  EXPECT_EQ(stored["hashOfSaveData"], GSF_SaveLoad::HashGenerator(HashInputOf(stored)));

  std::string before = fileText();
  SaveData& loaded = loadRecord();
  EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning));
  // False can come only from the file here, as a newly constructed record has vibration on.
  EXPECT_FALSE(loaded.usevibration);
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(record));
  // A clean load does not rewrite the file.
  EXPECT_EQ(fileText(), before);
}

TEST_F(ProgressTest, TwoSavesOfAnUnchangedRecordAreByteIdentical) {
  saveRecord(SampleRecord());
  std::string first = fileText();
  // This save starts from a record that already holds a hash. If the old hash leaked into the
  // input, the digest and so the bytes would change.
  GSF_SaveLoad::SaveProgress(world);
  EXPECT_EQ(fileText(), first);
  // And the same after a load round trip.
  loadRecord();
  GSF_SaveLoad::SaveProgress(world);
  EXPECT_EQ(fileText(), first);
}

TEST_F(ProgressTest, SavedChangesAreThereOnTheNextLoad) {
  // The load returns a reference to the live record, so this assignment changes what the next save
  // writes.
  loadRecord().Coins = 120;
  SaveData::Instance(world)->vehiclesPack =
      std::make_shared<std::vector<VehicleSaveableAttributes>>(
          std::vector<VehicleSaveableAttributes>{{0, false}, {250, true}});
  GSF_SaveLoad::SaveProgress(world);
  SaveData& again = loadRecord();
  EXPECT_EQ(again.Coins, 120);
  ASSERT_NE(again.vehiclesPack, nullptr);
  // Compares the entries, not the shared pointers, because the load builds a list of its own.
  EXPECT_EQ(*again.vehiclesPack, (std::vector<VehicleSaveableAttributes>{{0, false}, {250, true}}));
  EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning));
}

// One row of the table below: the edit changes the parsed file in place and leaves the stored hash
// stale unless it touches the hash itself.
struct FileEdit {
  const char* name;
  std::function<void(Json&)> edit;
  bool detected;
};
// GoogleTest finds this by argument lookup and prints the row's name in failure messages instead
// of its raw bytes.
void PrintTo(const FileEdit& e, std::ostream* os) {
  *os << e.name;
}

class EditedFile : public ProgressTest, public ::testing::WithParamInterface<FileEdit> {};

TEST_P(EditedFile, IsDetectedOnlyWhenTheHashedRecordChanged) {
  saveRecord(SampleRecord());
  Json stored = fileJson();
  GetParam().edit(stored);
  std::string edited = stored.dump(2);
  writeFileText(edited);

  SaveData& loaded = loadRecord();

  if (GetParam().detected) {
    EXPECT_TRUE(log.contains(LogLevel::Warning, GSF_SaveLoad::kModificationWarning));
    // Progress starts again, and the edited file is kept, byte for byte.
    EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
    EXPECT_EQ(lastRejectedText(), edited);
    // The rewritten file loads cleanly.
    const int warnings = log.count(LogLevel::Warning);
    EXPECT_EQ(FieldsOf(loadRecord()), FieldsOf(SaveData()));
    // The log still holds the warning from the first load, so only an unchanged count shows that
    // the second one was quiet.
    EXPECT_EQ(log.count(LogLevel::Warning), warnings);
  } else {
    EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning));
    EXPECT_TRUE(rejectedFiles().empty());
    SaveData expected = SampleRecord();
    // Vibration is taken from the edited file because changing it is allowed and must survive the
    // load.
    expected.usevibration = stored["usevibration"];
    EXPECT_EQ(FieldsOf(loaded), FieldsOf(expected));
  }
}

// The last argument turns each row's name into part of the test name, so names must be unique and
// use only letters, digits and underscores. An unknown member goes undetected because it never
// reaches the record, and so never reaches the hash input.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditedFile,
    ::testing::Values(FileEdit{"Coins", [](Json& j) { j["Coins"] = 999999; }, true},
                      FileEdit{"CoinsAsText", [](Json& j) { j["Coins"] = "950"; }, true},
                      FileEdit{"ListElement",
                               [](Json& j) { j["vehiclesPack"][1]["Locked"] = false; }, true},
                      FileEdit{"ListEntryAdded",
                               [](Json& j) {
                                 // Each inner pair starts with a string, so the braces form one
                                 // object, {"Price": 1, "Locked": true}, and the list grows by a
                                 // whole entry.
                                 j["trailsPack"].push_back({{"Price", 1}, {"Locked", true}});
                               },
                               true},
                      FileEdit{"HashRemoved", [](Json& j) { j.erase("hashOfSaveData"); }, true},
                      FileEdit{"HashEmptied", [](Json& j) { j["hashOfSaveData"] = ""; }, true},
                      FileEdit{"HashUppercase",
                               [](Json& j) {
                                 std::string h = j["hashOfSaveData"];
                                 // The digest keeps its numeric value, for example 3a becomes 3A,
                                 // yet the load must still reject it.
                                 for (char& c : h) c = static_cast<char>(std::toupper(c));
                                 j["hashOfSaveData"] = h;
                               },
                               true},
                      FileEdit{"OnlyVibration", [](Json& j) { j["usevibration"] = true; }, false},
                      FileEdit{"UnknownMemberAdded", [](Json& j) { j["cheat"] = 1; }, false},
                      FileEdit{"Untouched", [](Json&) {}, false}),
    [](const ::testing::TestParamInfo<FileEdit>& info) { return info.param.name; });

// The hash covers the record, not the file's bytes.
TEST_F(ProgressTest, ReformattedFileIsNotAModification) {
  saveRecord(SampleRecord());
  // Four spaces instead of two and a final newline change the bytes but no value. The load hashes
  // its own serialisation of the parsed record, so the check still passes.
  writeFileText(fileJson().dump(4) + "\n");
  SaveData& loaded = loadRecord();
  EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning));
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SampleRecord()));
}

TEST_F(ProgressTest, MissingMembersKeepConstructionValuesUnknownOnesAreIgnored) {
  // This is the record the load should end up with. The hash has to cover it whole, including the
  // defaults that the short file below does not mention.
  SaveData expected;
  expected.Coins = 7;
  expected.vehiclesPack = std::make_shared<std::vector<VehicleSaveableAttributes>>();
  expected.trailsPack = std::make_shared<std::vector<TrailSaveableAttributes>>(
      std::vector<TrailSaveableAttributes>{{300, false}});
  Json stored;
  stored["Coins"] = 7;
  stored["somethingElse"]["x"] = 1;
  stored["vehiclesPack"] = Json::array();
  // Indexing an empty JSON value creates the array and its first object. Locked is left out on
  // purpose and must come back as false.
  stored["trailsPack"][0]["Price"] = 300;
  stored["hashOfSaveData"] = GSF_SaveLoad::HashGenerator(SaveDataToJsonText(expected));
  writeFileText(stored.dump(2));

  SaveData& loaded = loadRecord();

  EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning));
  EXPECT_EQ(loaded.Coins, 7);
  EXPECT_EQ(loaded.ParkingLevel, 1);
  EXPECT_EQ(loaded.playerName, "(No Name)");
  EXPECT_TRUE(loaded.usevibration);
  // A list missing from the file stays null, while the empty array given for vehiclesPack becomes
  // an empty list.
  EXPECT_EQ(loaded.ParkingLotLevelData, nullptr);
  ASSERT_NE(loaded.vehiclesPack, nullptr);
  EXPECT_TRUE(loaded.vehiclesPack->empty());
  ASSERT_NE(loaded.trailsPack, nullptr);
  EXPECT_EQ(*loaded.trailsPack, (std::vector<TrailSaveableAttributes>{{300, false}}));
}

TEST_F(ProgressTest, DeleteProgressRemovesTheFileAndTheNextLoadStartsAfresh) {
  saveRecord(SampleRecord());
  GSF_SaveLoad::DeleteProgress(world);
  EXPECT_FALSE(std::filesystem::exists(savePath()));
  // Deleting again is quiet.
  GSF_SaveLoad::DeleteProgress(world);
  EXPECT_EQ(log.count(LogLevel::Error), 0);
  EXPECT_EQ(FieldsOf(loadRecord()), FieldsOf(SaveData()));
  // Loading without a file writes a fresh one, so the write has to finish before the file is
  // looked for.
  GSF_SaveLoad::WaitForSaves(world);
  EXPECT_TRUE(std::filesystem::exists(savePath()));
}

// Uses its own world instead of the fixture's, because this one must have no data directory.
TEST(SaveFileWithoutDataDirectory, TheRecordLivesInMemoryOnly) {
  testing_support::LogCapture log;
  // With no directory, a faulty save could land in the working directory under the bare file name.
  // A file may already be there, so the test compares before and after instead of demanding that
  // none exists.
  const bool strayBefore = std::filesystem::exists(GSF_SaveLoad::kSaveFileName);
  platform::World world;
  EXPECT_EQ(GSF_SaveLoad::GetSavePath(world), "");
  LoadProgressRecord(world);
  ASSERT_NE(SaveData::Instance(world), nullptr);
  SaveData::Instance(world)->Coins = 3;
  GSF_SaveLoad::SaveProgress(world);
  // Saving still refreshes the hash in the live record even though nothing is written to disk.
  EXPECT_EQ(SaveData::Instance(world)->hashOfSaveData,
            GSF_SaveLoad::HashGenerator(GSF_SaveLoad::SaveObjectJSON(world)));
  EXPECT_EQ(std::filesystem::exists(GSF_SaveLoad::kSaveFileName), strayBefore);
  EXPECT_EQ(log.count(platform::LogLevel::Error), 0);
}

}  // namespace
