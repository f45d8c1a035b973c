// Level 1 won in the real windowed game (run under xvfb-run by ctest): the
// swipes are planned on the same level played headless, replayed into the
// `zazurir` binary by an input script, and the run is judged by its save
// file and by a screenshot of the completion panel.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"
#include "level_one_plan.h"
#include "picture.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/render/ui_layout.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/puzzle_texts.h"
#include "puzzle_fixture.h"
#include "puzzle_world/movement_script.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using e2e_support::Plan;
using platform::Vec2;
using platform::Vec3;

constexpr int kWidth = 540, kHeight = 960;
// The pixel at `p`, screen pixels from the bottom-left.
const uint8_t* pixelAt(const Picture& picture, Vec2 p) {
  return picture.at(static_cast<int>(p.x), picture.height - 1 - static_cast<int>(p.y));
}

bool green(const uint8_t* c) {
  return c[1] > 140 && c[1] > c[0] + 60 && c[1] > c[2] + 60;
}

bool light(const uint8_t* c) {
  return c[0] > 220 && c[1] > 215 && c[2] > 200;
}

TEST(LevelOneInTheWindow, SwipedClearItSavesTheWinAndShowsTheCompletionPanel) {
  const Plan plan = e2e_support::PlanLevelOne();
  if (HasFailure()) return;
  ASSERT_EQ(plan.vehicles, 3);

  testing_support::TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(
      dir.file("level1.txt"), "# level 1: every vehicle driven forwards, one after the other\n" +
                                  e2e_support::SwipeLines(plan)));
  // No ad fills: an interstitial would cover the panel for a few seconds.
  ASSERT_TRUE(
      platform::WriteFileAtomically(dir.file("no_ads.json"), R"({"defaults": {"fillRate": 0}})"));
  std::ostringstream args;
  args << "--data-dir " << dir.path() << " --seed 1 --ads-config " << dir.file("no_ads.json")
       << " --level 1 --input-script " << dir.file("level1.txt") << " --screenshot "
       << dir.file("complete.png") << " --after " << plan.panelShown;
  const GameRun run = RunGame(args.str());
  if (run.output.find("no window") != std::string::npos) GTEST_SKIP() << run.output;
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("screenshot written to"), std::string::npos) << run.output;

  // (a) The save file, read back the way the game reads it: its hash holds,
  // level 1 is done and every vehicle paid.
  {
    testing_support::LogCapture log;
    platform::World world(platform::WorldOptions{dir.path()});
    LoadProgressRecord(world);
    EXPECT_TRUE(GSF_SaveLoad::GetRejectedPaths(world).empty()) << "the save file was rejected";
    const SaveData& save = *SaveData::Instance(world);
    EXPECT_EQ(save.ParkingLevel, 2);
    EXPECT_EQ(save.Coins, puzzle_texts::kCoinsPerVehicle * plan.vehicles);
    EXPECT_EQ(save.Score, puzzle_texts::kScorePerVehicle * plan.vehicles);
  }

  // (b) The screenshot: the window's size, a drawn scene, and the panel's
  // card with its green NEXT button over the dimmed lot.
  const Picture shot = LoadPicture(dir.file("complete.png"));
  ASSERT_EQ(shot.width, kWidth);
  ASSERT_EQ(shot.height, kHeight);
  EXPECT_GT(DistinctColours(shot), 50u) << "a drawn picture, not a cleared screen";
  ASSERT_GT(plan.next.size().x, 0);
  // Left of the caption, clear of its icon.
  const uint8_t* button = pixelAt(shot, {plan.next.min.x + 60, plan.next.center().y});
  EXPECT_TRUE(green(button)) << int(button[0]) << ' ' << int(button[1]) << ' ' << int(button[2]);
  const uint8_t* card = pixelAt(shot, {plan.card.min.x + 12, plan.card.center().y});
  EXPECT_TRUE(light(card)) << int(card[0]) << ' ' << int(card[1]) << ' ' << int(card[2]);
  // The backdrop darkens the lot: nothing is bright below the card.
  int brightest = 0;
  for (int y = 20; y < static_cast<int>(plan.card.min.y) - 10; ++y)
    for (int x = 20; x < kWidth - 20; x += 4) {
      const uint8_t* c = pixelAt(shot, {static_cast<float>(x), static_cast<float>(y)});
      brightest = std::max({brightest, int(c[0]), int(c[1]), int(c[2])});
    }
  EXPECT_LT(brightest, 200);
}

}  // namespace
