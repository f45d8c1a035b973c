// What stands at the save path when it is not a save file the game can
// read: a directory, a pipe, a file it may not read, a link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_json.h"
#include "progress_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::LogLevel;
using progress_testing::FieldsOf;
using progress_testing::ProgressTest;
using progress_testing::SampleRecord;

// Loading, then a change that saves: the thing at the save path is still
// what it was, nothing was kept as "rejected", and the log says why.
void expectLeftAlone(ProgressTest& test, SaveData& loaded, const testing_support::LogCapture& log,
                     const std::string& why) {
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(SaveData()));
  EXPECT_TRUE(log.contains(LogLevel::Error, why)) << why;
  EXPECT_TRUE(log.contains(LogLevel::Error, "it is left as it is"));
  EXPECT_FALSE(log.contains("cannot be read as a progress record"));
  EXPECT_FALSE(log.contains("was kept as"));
}

TEST_F(ProgressTest, ADirectoryAtTheSavePathIsLeftAloneAndNothingIsSavedOverIt) {
  fs::create_directory(savePath());
  SaveData& loaded = loadRecord();
  expectLeftAlone(*this, loaded, log, "is a directory");
  loaded.Coins = 50;
  GSF_SaveLoad::SaveProgress(world);
  EXPECT_TRUE(fs::is_directory(savePath()));
  EXPECT_TRUE(fs::is_empty(savePath()));
  EXPECT_TRUE(rejectedFiles().empty());
}

// A pipe once blocked the game at start for good.
TEST_F(ProgressTest, APipeAtTheSavePathDoesNotBlockAndIsLeftAlone) {
  ASSERT_EQ(::mkfifo(savePath().c_str(), 0644), 0);
  SaveData& loaded = loadRecord();
  expectLeftAlone(*this, loaded, log, "is a named pipe");
  GSF_SaveLoad::SaveProgress(world);
  EXPECT_TRUE(fs::is_fifo(savePath()));
}

// Saving resumes once a later load (the main menu's) finds a readable file.
TEST_F(ProgressTest, SavingResumesWhenTheFileBecomesUsable) {
  fs::create_directory(savePath());
  loadRecord();
  fs::remove(savePath());
  SaveData& loaded = loadRecord();
  loaded.Coins = 70;
  GSF_SaveLoad::SaveProgress(world);
  EXPECT_EQ(fileJson()["Coins"], 70);
}

// A file the player keeps elsewhere and links to stays linked: the target
// holds the progress, the link stays a link.
TEST_F(ProgressTest, ALinkedSaveFileIsWrittenThroughItsLink) {
  const std::string target = dir.file("synced/SavedGame.json");
  fs::create_directory(dir.file("synced"));
  fs::create_symlink(target, savePath());
  saveRecord(SampleRecord());
  EXPECT_TRUE(fs::is_symlink(savePath()));
  EXPECT_EQ(FieldsOf(loadRecord()), FieldsOf(SampleRecord()));
  EXPECT_TRUE(rejectedFiles().empty());
}

// A file the game may not read is not a damaged file: once it was renamed
// aside and replaced by a fresh record. Run in a child process as a user
// without permission (root reads everything, so root becomes "nobody").
TEST(SaveFilePermission, AFileThatMayNotBeReadIsLeftAloneAndNotSavedOver) {
  testing_support::TempDir dir;
  const std::string save = dir.file(GSF_SaveLoad::kSaveFileName);
  ASSERT_TRUE(platform::WriteFileAtomically(save, "{\"Coins\": 5}"));
  ::chmod(save.c_str(), 0);
  // The directory stays writable for that user, so a write would go through.
  ::chmod(dir.path().c_str(), 0777);
  auto loadAsAnotherUser = [&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
    testing_support::LogCapture log;
    platform::World world(platform::WorldOptions{dir.path()});
    SaveData::Publish(world);
    GSF_SaveLoad::LoadProgress(world);
    SaveData::Instance(world)->Coins = 100;
    GSF_SaveLoad::SaveProgress(world);
    const bool said = log.contains(LogLevel::Error, "permission denied") &&
                      log.contains(LogLevel::Error, "it is left as it is");
    const bool untouched = GSF_SaveLoad::GetRejectedPaths(world).empty();
    std::_Exit(said && untouched ? 0 : 1);
  };
  EXPECT_EXIT(loadAsAnotherUser(), ::testing::ExitedWithCode(0), "");
  ::chmod(save.c_str(), 0600);
  EXPECT_EQ(platform::ReadFile(save).value_or(""), "{\"Coins\": 5}");
}

}  // namespace
