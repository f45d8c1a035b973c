// What happens to the player's progress when the save file is damaged or
// cannot be written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/background_writes.h"
#include "platform/files.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_json.h"
#include "progress_fixture.h"
#include "support/file_size_limit.h"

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
  // What the log line says is wrong.
  const char* why = "";
};

// A good file whose first int member holds a value nested `depth` arrays
// deep (about 95 KB at 48,000), the shape that once overflowed the stack.
std::string nestedInside(const std::string& good, int depth) {
  const std::string member = "\"playerAvatarIndex\": ";
  const size_t at = good.find(member) + member.size();
  return good.substr(0, at) + std::string(depth, '[') + std::string(depth, ']') +
         good.substr(good.find(',', at));
}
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
  EXPECT_TRUE(log.contains(LogLevel::Error, GetParam().why)) << GetParam().why;
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
  ASSERT_EQ(rejectedFiles().size(), 1u);
  EXPECT_EQ(lastRejectedText(), damaged);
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
                    [](const std::string&) { return std::string("\x01\x02\xff garbage", 12); }},
        DamagedFile{"NestedDeep", [](const std::string& good) { return nestedInside(good, 48000); },
                    "nested deeper than 64 levels"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

TEST_F(ProgressTest, AModifiedFileIsKeptAsideAndTheRecordReset) {
  saveRecord(SampleRecord());
  Json stored = fileJson();
  stored["Coins"] = 1000000;
  const std::string edited = stored.dump(2);
  writeFileText(edited);

  SaveData& loaded = loadRecord();

  EXPECT_TRUE(log.contains(LogLevel::Warning, GSF_SaveLoad::kModificationWarning));
  EXPECT_EQ(lastRejectedText(), edited);
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
  EXPECT_EQ(fileJson()["Coins"], 0);
  EXPECT_EQ(fileJson()["hashOfSaveData"],
            GSF_SaveLoad::HashGenerator(GSF_SaveLoad::SaveObjectJSON(world)));
}

TEST_F(ProgressTest, AFailedWriteIsLoggedKeepsTheOldFileAndTheRecordStaysUsable) {
  saveRecord(SampleRecord());
  const std::string before = fileText();
  {
    testing_support::FileSizeLimit fullDisk(16);
    SaveData::Instance(world)->Coins += 50;
    GSF_SaveLoad::SaveProgress(world);
    GSF_SaveLoad::WaitForSaves(world);
  }
  EXPECT_TRUE(log.contains(LogLevel::Error, "Could not write the save file"));
  EXPECT_EQ(fileText(), before);
  EXPECT_EQ(SaveData::Instance(world)->Coins, SampleRecord().Coins + 50);
  EXPECT_EQ(SaveData::Instance(world)->hashOfSaveData,
            GSF_SaveLoad::HashGenerator(GSF_SaveLoad::SaveObjectJSON(world)));

  // Once the disk takes writes again the next save goes through.
  GSF_SaveLoad::SaveProgress(world);
  EXPECT_EQ(fileJson()["Coins"], SampleRecord().Coins + 50);
}

// The game killed right after a save (the save still on the writer) leaves
// the old record or the new one, whole and verifying; killed once the saves
// are done, the new one.
TEST_F(ProgressTest, AKilledGameLeavesTheOldRecordOrTheNewOneAndTheNewOnceSaved) {
  saveRecord(SampleRecord());
  const int before = SampleRecord().Coins;
  for (const bool waitFirst : {false, false, false, true}) {
    GSF_SaveLoad::WaitForSaves(world);  // the writer idle before the process is copied
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SaveData::Instance(world)->Coins = before + 50;
      GSF_SaveLoad::SaveProgress(world);
      if (waitFirst) GSF_SaveLoad::WaitForSaves(world);
      kill(getpid(), SIGKILL);
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const int coins = loadRecord().Coins;
    if (waitFirst)
      EXPECT_EQ(coins, before + 50);
    else
      EXPECT_TRUE(coins == before || coins == before + 50) << coins;
    EXPECT_TRUE(rejectedFiles().empty()) << "the killed save left a file that does not verify";
    // The next child starts from the old record again.
    saveRecord(SampleRecord());
  }
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(ProgressTest, AFirstRunThatCannotWriteStillHasAFreshRecord) {
  testing_support::FileSizeLimit fullDisk(16);
  SaveData& loaded = loadRecord();
  GSF_SaveLoad::WaitForSaves(world);
  EXPECT_TRUE(log.contains(LogLevel::Error, "Could not write the save file"));
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
  EXPECT_FALSE(std::filesystem::exists(savePath()));
}

TEST_F(ProgressTest, ARejectedFileThatCannotBeKeptIsReportedNotSilentlyLost) {
  writeFileText("{ cut");
  testing_support::FileSizeLimit fullDisk(2);
  SaveData& loaded = loadRecord();
  EXPECT_TRUE(log.contains(LogLevel::Error, "Could not keep the rejected save file"));
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
  // Nothing could be written, so the damaged file is still there.
  EXPECT_EQ(fileText(), "{ cut");
}

int linesWith(const testing_support::LogCapture& log, const std::string& fragment) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.text.find(fragment) != std::string::npos;
  return n;
}

// On a nearly full disk the copy of an edited file failed, but the smaller
// fresh record fitted and was written over it: the player's file was gone.
// Now the file stays, the run goes on in memory (a reload of the main menu
// gets this run's progress back), and that is said once.
TEST_F(ProgressTest, ARejectedFileThatCannotBeKeptIsNeverWrittenOverAndPlayGoesOnInMemory) {
  saveRecord(SampleRecord());
  Json stored = fileJson();
  stored["Coins"] = 1000000;
  const std::string edited = stored.dump(2) + std::string(3000, '\n');
  writeFileText(edited);
  {
    testing_support::FileSizeLimit fullDisk(2000);
    ASSERT_LT(SaveDataToJsonText(SaveData()).size(), 2000u);
    SaveData& loaded = loadRecord();
    EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
    loaded.Coins = 50;
    GSF_SaveLoad::SaveProgress(world);
    GSF_SaveLoad::WaitForSaves(world);
    for (int menuVisit = 0; menuVisit < 2; ++menuVisit) EXPECT_EQ(loadRecord().Coins, 50);
  }
  EXPECT_EQ(fileText(), edited);
  EXPECT_TRUE(rejectedFiles().empty());
  EXPECT_EQ(linesWith(log, "progress is kept in memory only in this run"), 1);
  EXPECT_FALSE(log.contains("Could not write the save file"));
}

// A 500 MB save once took 8 s and 2 GB to start, and a second 500 MB copy
// was written beside it. A file past the cap is not read: the same file
// (the same inode) is renamed aside.
TEST_F(ProgressTest, ASaveFileFarTooLargeIsMovedAsideUnread) {
  writeFileText("{}");
  std::filesystem::resize_file(savePath(), GSF_SaveLoad::kMaxSaveFileBytes + 1);
  struct stat before {};
  ASSERT_EQ(::stat(savePath().c_str(), &before), 0);

  SaveData& loaded = loadRecord();

  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
  EXPECT_TRUE(log.contains(LogLevel::Error, "moved aside unread"));
  ASSERT_EQ(rejectedFiles().size(), 1u);
  struct stat kept {};
  ASSERT_EQ(::stat(rejectedFiles()[0].c_str(), &kept), 0);
  EXPECT_EQ(kept.st_ino, before.st_ino);
  EXPECT_EQ(kept.st_size, before.st_size);
  GSF_SaveLoad::WaitForSaves(world);
  EXPECT_EQ(fileText(), SaveDataToJsonText(loaded));
}

// Once a single ".rejected" file was overwritten by the next rejection.
TEST_F(ProgressTest, EveryRejectedFileIsKeptUnderItsOwnNameTheLastTenStay) {
  std::vector<std::string> damaged;
  for (int i = 1; i <= 12; ++i) {
    damaged.push_back("{ cut short, the " + std::to_string(i) + ". time");
    writeFileText(damaged.back());
    loadRecord();
  }
  const std::vector<std::string> kept = rejectedFiles();
  ASSERT_EQ(kept.size(), static_cast<size_t>(GSF_SaveLoad::kRejectedKept));
  for (size_t i = 0; i < kept.size(); ++i)
    EXPECT_EQ(platform::ReadFile(kept[i]).value_or(""), damaged[i + 2]) << kept[i];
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
