// The level floor `--level` sets: replaying an earlier level keeps the
// level reached in the file, with a hash that holds.
#include "progress/save_file_session.h"

#include <gtest/gtest.h>

#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress_fixture.h"

namespace {

using progress_testing::ProgressTest;
using progress_testing::SampleRecord;

TEST_F(ProgressTest, ALevelFloorHoldsTheStoredLevelUntilPlayCatchesUp) {
  SaveData reached = SampleRecord();
  reached.ParkingLevel = 11;
  saveRecord(reached);
  SaveFileSessionOf(world).keepParkingLevelAtLeast = 11;
  SaveData& live = *SaveData::Instance(world);
  struct Step {
    int played;
    int stored;
  };
  // Below the floor the file keeps 11; from 11 on the floor is gone, so the
  // wrap after the last level is stored as it happens.
  for (const Step& step : {Step{2, 11}, Step{10, 11}, Step{11, 11}, Step{12, 12}, Step{1, 1}}) {
    live.ParkingLevel = step.played;
    GSF_SaveLoad::SaveProgress(world);
    EXPECT_EQ(fileJson()["ParkingLevel"], step.stored) << step.played;
    EXPECT_EQ(live.ParkingLevel, step.played);
  }
  SaveFileSessionOf(world).keepParkingLevelAtLeast = 11;
  live.ParkingLevel = 3;
  live.Coins = 77;
  GSF_SaveLoad::SaveProgress(world);
  // The stored record, level 11 and all, loads without a modification.
  SaveData& loaded = loadRecord();
  EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning));
  EXPECT_EQ(loaded.ParkingLevel, 11);
  EXPECT_EQ(loaded.Coins, 77);
}

TEST_F(ProgressTest, AResetForgetsTheLevelFloor) {
  SaveData reached = SampleRecord();
  reached.ParkingLevel = 20;
  saveRecord(reached);
  SaveData& live = *SaveData::Instance(world);
  PlayLevelKeepingProgress(world, live, 4);
  EXPECT_EQ(SaveFileSessionOf(world).keepParkingLevelAtLeast, 20);
  // A reset straight after: the new player starts at level 1, in the file too.
  GSF_SaveLoad::DeleteProgress(world);
  live = SaveData();
  GSF_SaveLoad::SaveProgress(world);
  EXPECT_EQ(fileJson()["ParkingLevel"], 1);
}

}  // namespace
