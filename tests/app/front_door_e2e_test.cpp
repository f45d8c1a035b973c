// The front door in the real window (run under xvfb-run by ctest), on a
// fresh data directory, one launch of the `zazurir` binary per step: the
// consent dialog, Yes and the splash bar, the menu's Play and level 1 won by
// swipes, Next and Home, the garage buying vehicle pack 1 (the coins from a
// save-file fixture), the puzzle in pack 1's colour, a saved volume, and a
// launch that skips the dialog. After each step the save file's hash must
// hold and the preferences must say what the step left. Where the widgets
// are is read from the same scenes laid out headless.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "frontend/consent_script.h"
#include "frontend/gsf_main_menu.h"
#include "frontend/pref_keys.h"
#include "frontend/scene_names.h"
#include "game_run.h"
#include "level_one_plan.h"
#include "picture.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/files.h"
#include "platform/headless_runner.h"
#include "platform/render/ui_layout.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "scenes/process_objects.h"
#include "scenes/puzzle/puzzle_start.h"
#include "scenes/register_scenes.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using platform::GameObject;
using platform::Vec2;

constexpr int kWidth = 540, kHeight = 960;
// Frames after which a launch ends whatever happened (a minute and a half).
constexpr int kFrameBudget = 5400;
constexpr float kVolume = 0.3f;

// A scene laid out headless as the window lays it out at 540 x 960, with
// ads that never fill as in the launches (a banner at the top would move
// the widgets down).
class Layout {
 public:
  explicit Layout(const char* scene) {
    platform::AdNetworksConfig ads = platform::DefaultAdNetworksConfig();
    ads.defaults.fillRate = 0;
    platform::ConfigureAdNetworks(world_, std::move(ads));
    RegisterScenes(world_);
    // Past the consent screen the player has said Yes: the ad layer (and
    // its strip kept free for the bottom banner) is there, as in the launches.
    if (std::string(scene) != scene_names::kConsent)
      world_.prefs().SetInt(pref_keys::kIsFirsttime, 1);
    CreateProcessObjects(world_);
    if (std::string(scene) == scene_names::kPuzzle) PreparePuzzleLevel(world_, 1);
    world_.scenes().buildNow(world_, scene);
    run_.stepSeconds(1.5);
  }
  platform::World& world() { return world_; }
  // The centre of `o` (and `share` of the way across it), screen pixels from the bottom-left.
  Vec2 at(const GameObject* o, float share = 0.5f) {
    EXPECT_NE(o, nullptr);
    const auto layout =
        platform::UiLayout::Build(world_, platform::CanvasScale::forScreen(kWidth, kHeight));
    const int i = layout.indexOf(o);
    EXPECT_GE(i, 0) << (o ? o->name : "");
    if (i < 0) return {};
    const platform::UiRect r = layout.nodes()[static_cast<size_t>(i)].rect;
    return {r.min.x + r.size().x * share, r.center().y};
  }

 private:
  testing_support::TempDir dir_;
  platform::World world_{platform::WorldOptions{dir_.path()}};
  platform::HeadlessRunner run_{world_};
};

std::string tap(double at, Vec2 p) {
  std::ostringstream out;
  out << at << " tap " << p.x << ' ' << p.y << '\n';
  return out.str();
}

// Where the steps tap.
struct Places {
  Vec2 yes, play, garage, settings, vehicle1, shopClose, volume, save;
  Vec2 pause, home;
};

Places findPlaces() {
  Places p;
  {
    Layout consent(scene_names::kConsent);
    auto* c = consent.world().FindObjectOfType<ConsentScript>();
    c->dialog->SetActive(true);
    p.yes = consent.at(c->dialog->findChild("Card/YesButton"));
  }
  {
    Layout menu(scene_names::kMainMenu);
    platform::World& w = menu.world();
    p.play = menu.at(w.Find("PlayButton"));
    p.garage = menu.at(w.Find("GarageButton"));
    p.settings = menu.at(w.Find("SettingsButton"));
    GSF_MainMenu* m = GSF_MainMenu::instance(w);
    m->OpenStorePanel(0);
    GameObject* shop = w.Find("Panels")->findChild("ShopPanel");
    shop->SetActive(true);
    p.vehicle1 = menu.at(m->vehiclesArr[1].get());
    p.shopClose = menu.at(shop->findChild("CloseButton"));
    shop->SetActive(false);
    GameObject* settings = w.Find("Panels")->findChild("SettingsPanel");
    settings->SetActive(true);
    p.volume = menu.at(&m->sfxSlider->gameObject(), kVolume);
    p.save = menu.at(settings->findChild("Card/SaveButton"));
  }
  {
    Layout puzzle(scene_names::kPuzzle);
    GameplayHandler* gh = GameplayHandler::instance(puzzle.world());
    p.pause = puzzle.at(gh->HUD->findChild("PauseButton"));
    gh->pausePanel->SetActive(true);
    p.home = puzzle.at(gh->pausePanel->findChild("HomeButton"));
    gh->pausePanel->SetActive(false);
  }
  return p;
}

class FrontDoor : public ::testing::Test {
 protected:
  // Runs the game with `script` (and `extra` options); false when there is no window.
  GameRun launch(const std::string& name, const std::string& script,
                 const std::string& extra = "") {
    std::string args = "--data-dir " + dir.path() + " --seed 1 --ads-config " +
                       dir.file("no_ads.json") + " --frames " + std::to_string(kFrameBudget);
    if (!script.empty()) {
      EXPECT_TRUE(platform::WriteFileAtomically(dir.file(name + ".txt"), script));
      args += " --input-script " + dir.file(name + ".txt");
    }
    return RunGame(args + " " + extra);
  }
  // The save file as the game reads it: its hash must hold.
  SaveData saved() {
    testing_support::LogCapture log;
    platform::World world(platform::WorldOptions{dir.path()});
    LoadProgressRecord(world);
    EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning)) << "the hash did not hold";
    EXPECT_TRUE(GSF_SaveLoad::GetRejectedPaths(world).empty());
    return *SaveData::Instance(world);
  }
  nlohmann::json prefs() {
    const auto text = platform::ReadFile(dir.file("prefs.json"));
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
  }
  int prefInt(const char* key) {
    const nlohmann::json p = prefs();
    return p.contains(key) ? p[key].value("int", -1) : -1;
  }

  void SetUp() override {
    ASSERT_TRUE(
        platform::WriteFileAtomically(dir.file("no_ads.json"), R"({"defaults": {"fillRate": 0}})"));
  }

  testing_support::TempDir dir;
};

const uint8_t* pixelAt(const Picture& picture, Vec2 p) {
  return picture.at(static_cast<int>(p.x), picture.height - 1 - static_cast<int>(p.y));
}

bool whiteCard(const uint8_t* c) {
  return c[0] > 225 && c[1] > 225 && c[2] > 230;
}

bool sunYellow(const uint8_t* c) {
  return c[0] > 200 && c[1] > 140 && c[2] < 90;
}

TEST_F(FrontDoor, FromTheConsentDialogToThePuzzleInABoughtPackAndBack) {
  const Places at = findPlaces();
  const e2e_support::Plan plan = e2e_support::PlanLevelOne();
  if (HasFailure()) return;

  // 1. A fresh install: the consent dialog, and nothing written yet.
  GameRun first = launch("consent", "", "--screenshot " + dir.file("consent.png") + " --after 1.5");
  if (first.output.find("no window") != std::string::npos) GTEST_SKIP() << first.output;
  ASSERT_EQ(first.exitCode, 0) << first.output;
  {
    const Picture shot = LoadPicture(dir.file("consent.png"));
    ASSERT_EQ(shot.width, kWidth);
    EXPECT_TRUE(whiteCard(pixelAt(shot, {kWidth / 2.0f, kHeight / 2.0f + 160}))) << "the card";
    const uint8_t* yes = pixelAt(shot, at.yes + Vec2{-60, 0});
    EXPECT_GT(yes[1], yes[0] + 40) << "the green Yes";
  }
  EXPECT_EQ(prefInt("IsFirsttime"), -1);
  EXPECT_FALSE(platform::FileExists(dir.file(GSF_SaveLoad::kSaveFileName)));

  // 2. Yes: remembered; the splash fills its bar and writes the first save file.
  GameRun yes =
      launch("yes", tap(1.2, at.yes), "--screenshot " + dir.file("splash.png") + " --after 2.8");
  ASSERT_EQ(yes.exitCode, 0) << yes.output;
  EXPECT_NE(yes.output.find("on scene \"SplashScreen\""), std::string::npos) << yes.output;
  {
    const Picture shot = LoadPicture(dir.file("splash.png"));
    const float barY = kHeight / 2.0f - 160;
    EXPECT_TRUE(sunYellow(pixelAt(shot, {130, barY}))) << "filled on the left";
    EXPECT_FALSE(sunYellow(pixelAt(shot, {440, barY}))) << "not yet on the right";
  }
  EXPECT_EQ(prefInt("IsFirsttime"), 1);
  EXPECT_EQ(saved().ParkingLevel, 1);

  // 3. The menu's Play, level 1 won by swipes, Next, then Home from the pause.
  std::string play = "scene MainMenu\n" + tap(1.6, at.play) + "scene ZazurirEvu\n" +
                     e2e_support::SwipeLines(plan) + tap(plan.panelShown, plan.next.center()) +
                     "scene ZazurirEvu\n" + tap(3.0, at.pause) + tap(3.8, at.home) +
                     "scene MainMenu\n1.5 quit\n";
  GameRun won = launch("play", play);
  ASSERT_EQ(won.exitCode, 0) << won.output;
  EXPECT_NE(won.output.find("on scene \"MainMenu\"; level 2"), std::string::npos)
      << won.output << "\nscript:\n"
      << play;
  {
    const SaveData s = saved();
    EXPECT_EQ(s.ParkingLevel, 2);
    EXPECT_EQ(s.Coins, 50 * plan.vehicles);
    EXPECT_EQ(s.Score, 75 * plan.vehicles);
    EXPECT_EQ(s.BarrierPowerUps, 2) << "the first visit's gift";
  }
  EXPECT_EQ(prefInt("PowerUpsGift"), 1);

  // 4. Coins from a save-file fixture; the garage buys vehicle pack 1.
  {
    platform::World world(platform::WorldOptions{dir.path()});
    LoadProgressRecord(world);
    SaveData::Instance(world)->Coins = 2000;
    GSF_SaveLoad::SaveProgress(world);
    // On the disk before the game is started on it.
    GSF_SaveLoad::WaitForSaves(world);
  }
  std::string shop = "scene MainMenu\n" + tap(1.6, at.garage) + tap(2.4, at.vehicle1) +
                     tap(3.2, at.shopClose) + tap(3.8, at.play) + "scene ZazurirEvu\n1 quit\n";
  GameRun bought = launch("shop", shop);
  ASSERT_EQ(bought.exitCode, 0) << bought.output;
  EXPECT_NE(bought.output.find("on scene \"ZazurirEvu\""), std::string::npos) << bought.output;
  {
    const SaveData s = saved();
    EXPECT_EQ(s.currentVehiclePack, 1);
    EXPECT_EQ(s.Coins, 500);
    ASSERT_TRUE(s.vehiclesPack);
    EXPECT_EQ((*s.vehiclesPack)[1].Price, 0);
  }

  // 5. The puzzle painted from pack 1's palette: level 2's three vehicles
  // wear its red, yellow and graphite, where pack 0's would be red, green
  // and purple.
  GameRun look =
      launch("look", "", "--scene ZazurirEvu --screenshot " + dir.file("pack1.png") + " --after 3");
  ASSERT_EQ(look.exitCode, 0) << look.output;
  {
    const Picture shot = LoadPicture(dir.file("pack1.png"));
    int yellow = 0, purple = 0;
    for (int y = 250; y < 700; ++y)
      for (int x = 40; x < kWidth - 40; ++x) {
        const uint8_t* c = shot.at(x, y);
        yellow += c[0] > 200 && c[1] > 170 && c[2] < 60;
        purple += c[2] > c[1] + 80 && c[0] > c[1] + 40;
      }
    EXPECT_GT(yellow, 400) << "pack 1's bodies";
    EXPECT_LT(purple, 100) << "no pack 0 bodies";
  }

  // 6. The settings keep a changed volume.
  std::string settings = "scene MainMenu\n" + tap(1.6, at.settings) + tap(2.4, at.volume) +
                         tap(3.0, at.save) + "3.6 quit\n";
  GameRun set = launch("settings", settings);
  ASSERT_EQ(set.exitCode, 0) << set.output;
  {
    const nlohmann::json p = prefs();
    ASSERT_TRUE(p.contains("MASTER_VOLUME")) << p.dump();
    EXPECT_NEAR(p["MASTER_VOLUME"].value("float", -1.0f), kVolume, 0.05f);
  }
  saved();

  // 7. A second launch skips the dialog: the splash is up at 1.3 s.
  GameRun again = launch("again", "", "--screenshot " + dir.file("again.png") + " --after 1.3");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  EXPECT_NE(again.output.find("on scene \"SplashScreen\""), std::string::npos) << again.output;
  {
    const Picture shot = LoadPicture(dir.file("again.png"));
    EXPECT_FALSE(whiteCard(pixelAt(shot, {kWidth / 2.0f, kHeight / 2.0f + 160}))) << "no dialog";
  }
  EXPECT_EQ(prefInt("IsFirsttime"), 1);
  EXPECT_EQ(saved().currentVehiclePack, 1);
}

}  // namespace
