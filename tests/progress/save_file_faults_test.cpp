// What happens to the player's progress when the save file is damaged or
// cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_json.h"
#include "progress_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::LogLevel;
using progress_testing::FieldsOf;
using progress_testing::ProgressTest;
using progress_testing::SampleRecord;

struct DamagedFile {
  const char* name;
  // Makes the damaged text from a good save file's text.
  std::string (*damage)(const std::string& good);
};
void PrintTo(const DamagedFile& d, std::ostream* os) {
  *os << d.name;
}

class UnparsableFile : public ProgressTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(UnparsableFile, IsKeptAsideAndProgressStartsAfresh) {
  saveRecord(SampleRecord());
  const std::string damaged = GetParam().damage(fileText());
  writeFileText(damaged);

  SaveData& loaded = loadRecord();

  EXPECT_TRUE(log.contains(LogLevel::Error, "cannot be read as a progress record"));
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
  ASSERT_TRUE(std::filesystem::exists(rejectedPath()));
  EXPECT_EQ(platform::ReadFile(rejectedPath()).value(), damaged);
  // A good file holding the fresh record replaces the damaged one.
  EXPECT_EQ(fileText(), SaveDataToJsonText(loaded));
  const int errors = log.count(LogLevel::Error);
  EXPECT_EQ(FieldsOf(loadRecord()), FieldsOf(SaveData()));
  EXPECT_EQ(log.count(LogLevel::Error), errors);
  EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, UnparsableFile,
    ::testing::Values(
        DamagedFile{"Empty", [](const std::string&) { return std::string(); }},
        DamagedFile{"CutShort",
                    [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        DamagedFile{"LastByteLost",
                    [](const std::string& good) { return good.substr(0, good.size() - 1); }},
        DamagedFile{"NotAnObject", [](const std::string&) { return std::string("[1, 2, 3]"); }},
        DamagedFile{"Null", [](const std::string&) { return std::string("null"); }},
        DamagedFile{"Binary",
                    [](const std::string&) { return std::string("\x01\x02\xff garbage", 12); }}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

TEST_F(ProgressTest, AModifiedFileIsKeptAsideAndTheRecordReset) {
  saveRecord(SampleRecord());
  Json stored = fileJson();
  stored["Coins"] = 1000000;
  const std::string edited = stored.dump(2);
  writeFileText(edited);

  SaveData& loaded = loadRecord();

  EXPECT_TRUE(log.contains(LogLevel::Warning, GSF_SaveLoad::kModificationWarning));
  EXPECT_EQ(platform::ReadFile(rejectedPath()).value(), edited);
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
  EXPECT_EQ(fileJson()["Coins"], 0);
  EXPECT_EQ(fileJson()["hashOfSaveData"],
            GSF_SaveLoad::HashGenerator(GSF_SaveLoad::SaveObjectJSON(world)));
}

TEST_F(ProgressTest, AFailedWriteIsLoggedKeepsTheOldFileAndTheRecordStaysUsable) {
  saveRecord(SampleRecord());
  const std::string before = fileText();
  // The temporary's place is taken by a directory, so the write fails even
  // for root, for whom permissions do not bite.
  std::filesystem::create_directory(savePath() + ".tmp");

  SaveData::Instance(world)->Coins += 50;
  GSF_SaveLoad::SaveProgress(world);

  EXPECT_TRUE(log.contains(LogLevel::Error, "Could not write the save file"));
  EXPECT_EQ(fileText(), before);
  EXPECT_EQ(SaveData::Instance(world)->Coins, SampleRecord().Coins + 50);
  EXPECT_EQ(SaveData::Instance(world)->hashOfSaveData,
            GSF_SaveLoad::HashGenerator(GSF_SaveLoad::SaveObjectJSON(world)));

  // Once the disk is writable again the next save goes through.
  std::filesystem::remove(savePath() + ".tmp");
  GSF_SaveLoad::SaveProgress(world);
  EXPECT_EQ(fileJson()["Coins"], SampleRecord().Coins + 50);
}

TEST_F(ProgressTest, AFirstRunThatCannotWriteStillHasAFreshRecord) {
  std::filesystem::create_directory(savePath() + ".tmp");
  SaveData& loaded = loadRecord();
  EXPECT_TRUE(log.contains(LogLevel::Error, "Could not write the save file"));
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
  EXPECT_FALSE(std::filesystem::exists(savePath()));
}

TEST_F(ProgressTest, ARejectedFileThatCannotBeKeptIsReportedNotSilentlyLost) {
  writeFileText("{ cut");
  std::filesystem::create_directory(rejectedPath() + ".tmp");
  SaveData& loaded = loadRecord();
  EXPECT_TRUE(log.contains(LogLevel::Error, "Could not keep the rejected save file"));
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
}

// A value of the wrong type keeps the member's previous value and is logged;
// the hash then decides as for any other content. Here the original values
// equal the construction ones, so the hash still matches.
TEST_F(ProgressTest, WrongTypedMembersKeepTheirValuesAndAreLogged) {
  SaveData record = SampleRecord();
  record.Coins = 0;
  record.ParkingLevel = 1;
  record.usevibration = true;
  record.vehiclesPack->at(1) = VehicleSaveableAttributes{};
  record.trailsPack->at(1).Price = 0;
  saveRecord(record);
  Json stored = fileJson();
  stored["Coins"] = "lots";
  stored["ParkingLevel"] = 3000000000LL;
  stored["usevibration"] = "yes";
  stored["vehiclesPack"][1] = 5;
  stored["trailsPack"][1]["Price"] = 0.5;
  writeFileText(stored.dump(2));

  SaveData& loaded = loadRecord();

  EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning));
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(record));
  for (const char* member : {"member Coins ", "member ParkingLevel ", "member usevibration ",
                             "member vehiclesPack[1] ", "member trailsPack[1].Price "})
    EXPECT_TRUE(log.contains(LogLevel::Warning, member)) << member;
}

TEST(SaveDataReading, IntsOutsideThirtyTwoBitsAreNotTaken) {
  for (long long value : {2147483648LL, -2147483649LL}) {
    SaveData record;
    SaveDataReadResult result = ReadSaveDataText(Json{{"Cash", value}}.dump(), record);
    EXPECT_TRUE(result.parsed);
    EXPECT_EQ(result.rejectedMembers, std::vector<std::string>{"Cash"}) << value;
    EXPECT_EQ(record.Cash, 0);
  }
  SaveData edge;
  ReadSaveDataText(R"({"Cash": 2147483647, "Coins": -2147483648})", edge);
  EXPECT_EQ(edge.Cash, 2147483647);
  EXPECT_EQ(edge.Coins, -2147483647 - 1);
}

}  // namespace
