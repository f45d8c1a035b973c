// The save checker the kill -9 harness relies on: it verifies exactly what
// the game's own load accepts.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "save_check.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// The world sits in its own block so that it is destroyed before the checker opens the file; only
// the save on disk carries the values across.
TEST(SaveCheck, AFileTheGameWroteVerifiesWithWhatItHolds) {
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  {
    platform::World world(platform::WorldOptions{dir.path()});
    SaveData& record = SaveData::Publish(world);
    record.ParkingLevel = 12;
    record.Coins = 150;
    record.Score = 225;
    GSF_SaveLoad::SaveProgress(world);
    // Wait for the save to finish, or the checker could read the file before it is complete.
    GSF_SaveLoad::WaitForSaves(world);
  }
  const std::string save = dir.file(GSF_SaveLoad::kSaveFileName);
  const savecheck::Run run = savecheck::CheckSave({save});
  EXPECT_EQ(run.code, savecheck::kExitVerified);
  // The whole line is compared, and the three numbers differ, so a swapped or missing value fails
  // here.
  EXPECT_EQ(run.out, save + ": verified; ParkingLevel 12, Coins 150, Score 225\n");
}

TEST(SaveCheck, WhatTheGameWouldRejectIsRejectedWithWhy) {
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  {
    platform::World world(platform::WorldOptions{dir.path()});
    SaveData::Publish(world).Coins = 5;
    GSF_SaveLoad::SaveProgress(world);
    GSF_SaveLoad::WaitForSaves(world);
  }
  const std::string save = dir.file(GSF_SaveLoad::kSaveFileName);
  std::string text = platform::ReadFile(save).value();
  // Keep the untouched text before the edit, so that the second case fails for being cut short and
  // not for changed coins.
  const std::string good = text;
  // The pattern is 10 characters long, so just the digit changes and the stored hash goes stale.
  // If the pattern were not found, replace would throw and the test would fail.
  text.replace(text.find("\"Coins\": 5"), 10, "\"Coins\": 6");
  struct Case {
    std::string content;
    const char* says;
  };
  for (const Case& c : {Case{text, "its hash does not match"},
                        Case{good.substr(0, good.size() / 2), "not a progress record"},
                        Case{"{\"Coins\": \"five\"}", "member Coins has a wrong value"}}) {
    ASSERT_TRUE(platform::WriteFileAtomically(save, c.content));
    const savecheck::Run run = savecheck::CheckSave({save});
    EXPECT_EQ(run.code, savecheck::kExitRejected) << c.says;
    EXPECT_NE(run.out.find(std::string(": rejected: ") + c.says), std::string::npos) << run.out;
  }
  // A file that is not there counts as rejected, while an empty argument list is a usage error.
  EXPECT_EQ(savecheck::CheckSave({dir.file("missing")}).code, savecheck::kExitRejected);
  EXPECT_EQ(savecheck::CheckSave({}).code, savecheck::kExitUsage);
}

}  // namespace
