// The lot-management mode in the real windowed game (run under xvfb-run by
// ctest): a player at puzzle level 31 opens lot 1, an input script parks
// three cars and buys the second stand with what they paid, and the run is
// judged by its save file and by a screenshot.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/scene_names.h"
#include "game_run.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/level_info.h"
#include "lot/lot_names.h"
#include "lot/start_point.h"
#include "picture.h"
#include "platform/files.h"
#include "platform/headless_runner.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/render/ui_layout.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "scenes/lot/lot_scene.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr int kWidth = 540, kHeight = 960;
// What the player has when the lot opens, and what a simple car of lot 1 pays.
constexpr int kStartCash = 100;
constexpr int kReward = 20;
constexpr int kCars = 3;
// A car reaches stand 1 within this long after the one before it left;
// it waits about eighteen seconds. Seconds of the engine's clock, with
// room for a loaded machine's slow frames.
constexpr double kFirstCarAt = 5;
constexpr double kBetweenCars = 13;
constexpr double kRetryAfter = 3;

struct Targets {
  Vec2 stand, spot0, spot1, standTag;
  int standPrice = 0;
};

Vec2 seen(const platform::Camera& cam, Vec3 at) {
  const Vec3 s = cam.WorldToScreenPoint(at);
  return {s.x, s.y};
}

// The centre of the face of the price tag `priceObj` on the screen.
Vec2 faceOf(platform::World& world, const platform::GameObject& priceObj) {
  const auto canvas = platform::CanvasScale::forScreen(kWidth, kHeight);
  const platform::UiLayout layout = platform::UiLayout::Build(world, canvas);
  for (const platform::UiNode& n : layout.nodes())
    if (n.object->CompareTag(lot_names::kPurchaseButton) && n.object->parent() == &priceObj)
      return canvas.toScreen(n.rect.center());
  ADD_FAILURE() << "the tag's face is not shown";
  return {-1, -1};
}

// Where lot 1's first stand, first two spots and second stand's tag are on a
// 540 x 960 screen, read off the scene itself.
Targets planTargets() {
  testing_support::LogCapture log;
  platform::World world;
  platform::HeadlessRunner run(world);
  RegisterLotScene(world);
  LoadProgressRecord(world, false);
  world.scenes().buildNow(world, scene_names::kLot);
  run.step();
  GameController* gc = GameController::instance(world);
  EXPECT_TRUE(gc);
  if (!gc) return {};
  const LevelInfo& L = gc->allLevels[0];
  const platform::Camera& cam = *platform::Camera::main(world);
  Targets t;
  t.stand = seen(cam, L.standObjs[0]->transform().position() + Vec3{0, 1, 0});
  t.spot0 = seen(cam, L.parkObjs[0]->transform().position() + Vec3{0, 0.5f, 0});
  t.spot1 = seen(cam, L.parkObjs[1]->transform().position() + Vec3{0, 0.5f, 0});
  t.standTag = faceOf(world, *L.standObjs[1]->priceObj);
  t.standPrice = L.standObjs[1]->StandPrice;
  return t;
}

void tapLine(std::ostream& out, double at, Vec2 p) {
  out << at << " tap " << p.x << ' ' << p.y << '\n';
}

// Each car twice (a second try when the first found no car), spots 0, 1, 0;
// then the stand's tag once the three have paid.
std::string scriptText(const Targets& t, double& screenshotAt) {
  std::ostringstream out;
  out << "# lot 1: three cars parked from stand 1, then the second stand bought\n";
  double at = kFirstCarAt;
  for (int car = 0; car < kCars; ++car, at += kBetweenCars)
    for (double attempt : {0.0, kRetryAfter}) {
      tapLine(out, at + attempt, t.stand);
      tapLine(out, at + attempt + 0.6, car == 1 ? t.spot1 : t.spot0);
    }
  const double buyAt = at;
  tapLine(out, buyAt, t.standTag);
  screenshotAt = buyAt + 2;
  return out.str();
}

// A player at puzzle level 31 with some cash, the lot mode not yet visited.
void writePlayersSave(const std::string& dir) {
  platform::World world(platform::WorldOptions{dir});
  LoadProgressRecord(world);
  SaveData& save = *SaveData::Instance(world);
  save.ParkingLevel = 31;
  save.Cash = kStartCash;
  GSF_SaveLoad::SaveProgress(world);
  // On the disk before the game is started on it.
  GSF_SaveLoad::WaitForSaves(world);
}

TEST(LotInTheWindow, ThreeCarsParkedPayForTheSecondStandAndTheSaveKeepsIt) {
  const Targets t = planTargets();
  if (HasFailure()) return;
  ASSERT_GE(kStartCash + kCars * kReward, t.standPrice);
  ASSERT_LT(kStartCash + (kCars - 1) * kReward, t.standPrice) << "bought without all three";

  testing_support::TempDir dir;
  writePlayersSave(dir.path());
  double screenshotAt = 0;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("lot1.txt"), scriptText(t, screenshotAt)));
  // No ad fills: an interstitial would stop the lot for a few seconds.
  ASSERT_TRUE(
      platform::WriteFileAtomically(dir.file("no_ads.json"), R"({"defaults": {"fillRate": 0}})"));
  std::ostringstream args;
  args << "--data-dir " << dir.path() << " --ads-config " << dir.file("no_ads.json")
       << " --lot 1 --input-script " << dir.file("lot1.txt") << " --screenshot "
       << dir.file("lot1.png") << " --after " << screenshotAt;
  const GameRun run = RunGame(args.str());
  if (run.output.find("no window") != std::string::npos) GTEST_SKIP() << run.output;
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("screenshot written to"), std::string::npos) << run.output;

  // (a) The save file, read back as the game reads it: its hash holds, the
  // three payments are in the cash less the stand, and lot 1 owns two stands.
  {
    testing_support::LogCapture log;
    platform::World world(platform::WorldOptions{dir.path()});
    LoadProgressRecord(world);
    EXPECT_TRUE(GSF_SaveLoad::GetRejectedPaths(world).empty()) << "the save file was rejected";
    const SaveData& save = *SaveData::Instance(world);
    EXPECT_EQ(save.ParkingLevel, 31);
    EXPECT_TRUE(save.isLotManagementUnlocked);
    EXPECT_EQ(save.LotManagementLevel, 1);
    EXPECT_EQ(save.Cash, kStartCash + kCars * kReward - t.standPrice);
    ASSERT_TRUE(save.ParkingLotLevelData);
    ASSERT_FALSE(save.ParkingLotLevelData->empty());
    EXPECT_EQ((*save.ParkingLotLevelData)[0].StartStandsToAvtive, 2);
    EXPECT_EQ((*save.ParkingLotLevelData)[0].ParkingSlotsToActive, 2);
  }

  // (b) The screenshot: a drawn lot, the cash panel's yellow at the top.
  const Picture shot = LoadPicture(dir.file("lot1.png"));
  ASSERT_EQ(shot.width, kWidth);
  ASSERT_EQ(shot.height, kHeight);
  EXPECT_GT(DistinctColours(shot), 50u) << "a drawn picture, not a cleared screen";
  const uint8_t* cash = shot.at(kWidth / 2 - 60, 50);
  EXPECT_TRUE(cash[0] > 200 && cash[1] > 160 && cash[2] < 120)
      << int(cash[0]) << ' ' << int(cash[1]) << ' ' << int(cash[2]);
}

}  // namespace
