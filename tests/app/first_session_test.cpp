// A new player's first ten minutes, headless, with the shipped remote values
// and the default simulated networks (every ad fills): the consent dialog
// answered, the splash, the menu's Play, levels 1 to 6 won at a person's
// pace, one pause in level 2, one loss in level 4 (the revive declined, the
// level retried), a look round the garage after level 5, and play on until
// ten minutes are up. Every full-screen ad that comes up is written down and
// the session is held to how a game people keep paces them.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/solution_player.h"
#include "frontend/scene_names.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/ads_sim/ad_overlay.h"
#include "platform/headless_runner.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "scenes/process_objects.h"
#include "scenes/register_scenes.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using platform::AdKind;

// The session's length, seconds of real time.
constexpr double kSessionSeconds = 600;

// A person's pace: a look before each move, a read of each panel, seconds.
struct Pace {
  const char* name;
  float thinkSeconds;
  double readSeconds;
};
// As a newcomer plays; and one who hurries through (more chances at an ad).
constexpr Pace kPaces[] = {{"newcomer", 5, 3}, {"hurried", 1, 1}};
// The longest a step of the script may wait for the game, seconds.
constexpr double kPatience = 90;

struct ShownAd {
  AdKind kind;
  std::string unit;
  double at;
  std::string scene;
  // Regular levels won when it came up.
  int levelsWon;
};

const char* kindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::AppOpen:
      return "app-open";
    case AdKind::Banner:
      break;
  }
  return "banner";
}

class FirstSession : public ::testing::TestWithParam<Pace> {
 protected:
  FirstSession() {
    log.failOnUnexpectedErrors();
    platform::ConfigureAdNetworks(world, platform::DefaultAdNetworksConfig());
    RegisterScenes(world);
    CreateProcessObjects(world);
    world.scenes().buildNow(world, scene_names::kConsent);
  }

  double now() const { return world.time().unscaledTime; }
  GameplayHandler* gh() const { return GameplayHandler::instance(world); }
  bool onScene(const char* name) { return world.scenes().activeSceneName() == name; }
  bool adUp() { return platform::AdNetworksOf(world).simulation->currentOverlay() != nullptr; }
  static bool showing(const platform::Ref<platform::GameObject>& o) {
    return o && o->activeInHierarchy();
  }
  int levelsWon() const {
    const SaveData* save = SaveData::Instance(world);
    return save ? save->ParkingLevel - 1 : 0;
  }

  void step() {
    run.step();
    platform::AdOverlay* overlay = platform::AdNetworksOf(world).simulation->currentOverlay();
    if (overlay && overlay != lastOverlay_.get()) {
      lastOverlay_ = platform::Ref<platform::AdOverlay>(overlay);
      shown.push_back(
          {overlay->kind, overlay->unitId, now(), world.scenes().activeSceneName(), levelsWon()});
    }
  }
  // Steps until `done` holds (false after `seconds`), or the session is over.
  bool waitFor(const std::function<bool()>& done, double seconds = kPatience) {
    const double until = now() + seconds;
    while (!done()) {
      if (now() > until || over()) return false;
      step();
    }
    return true;
  }
  void wait(double seconds) {
    const double until = now() + seconds;
    while (now() < until && !over()) step();
  }
  bool over() const { return now() >= kSessionSeconds; }

  // The player taps the shown, clickable button of this name, once no ad
  // covers the screen.
  bool tap(const std::string& name) {
    platform::Button* target = nullptr;
    if (!waitFor([&] {
          target = nullptr;
          if (adUp()) return false;
          for (platform::Button* b : world.FindObjectsOfType<platform::Button>())
            if (b->gameObject().name == name && b->interactable &&
                b->gameObject().activeInHierarchy())
              target = b;
          return target != nullptr;
        }))
      return false;
    target->Click();
    step();
    return true;
  }

  // The level's solution played at a person's pace; nothing when the level
  // never got built.
  SolutionPlayer* startLevel() {
    if (!waitFor([&] { return onScene(scene_names::kPuzzle) && gh() && gh()->swipingEnabled; }))
      return nullptr;
    auto* player = world.CreateObject("Player")->AddComponent<SolutionPlayer>();
    player->assetIndex = gh()->levelNum - 1;
    player->thinkSeconds = GetParam().thinkSeconds;
    return player;
  }
  // Plays the level to its end; true when it was won and NEXT (or, after
  // level 5, HOME) was tapped. Levels after the sixth need not be won.
  bool winLevel(bool pauseOnce, bool mustWin = true) {
    SolutionPlayer* player = startLevel();
    if (!player) return false;
    const int level = gh()->levelNum;
    if (pauseOnce) {
      waitFor([&] { return player->movesMade() >= 1; });
      wait(2);
      tap("PauseButton");
      wait(8);
      tap("ResumeButton");
    }
    // (A power-up's introduction does not stop the swipes: the player plays on.)
    if (!waitFor([&] { return player->finished(); })) return false;
    if (mustWin) {
      EXPECT_EQ(player->outcome(), SolutionPlayer::Outcome::Won)
          << "level " << level << ": " << player->problem();
    }
    if (player->outcome() != SolutionPlayer::Outcome::Won) return false;
    if (!waitFor([&] { return gh() && showing(gh()->completePanel); })) return false;
    wait(GetParam().readSeconds);
    return tap(level == 5 ? "HomeButton" : "NextButton");
  }
  // A move into a pedestrian's way ends the attempt: the revive is
  // declined, the fail panel read and the level tried again.
  bool loseLevel() {
    SolutionPlayer* player = startLevel();
    if (!player) return false;
    waitFor([&] { return player->movesMade() >= 1; });
    wait(2);
    if (LevelFunctionality* level = LevelFunctionality::instance(world)) level->CheckFailStatus();
    if (!waitFor([&] { return showing(gh()->revivePenal) || showing(gh()->failPanel); }))
      return false;
    if (showing(gh()->revivePenal)) {
      wait(GetParam().readSeconds);
      tap("NoThanksButton");
    }
    if (!waitFor([&] { return showing(gh()->failPanel); })) return false;
    wait(GetParam().readSeconds);
    world.Destroy(&player->gameObject());
    return tap("RetryButton");
  }
  void visitGarage() {
    waitFor([&] { return onScene(scene_names::kMainMenu); });
    wait(GetParam().readSeconds);
    tap("GarageButton");
    wait(10);
    tap("CloseButton");
    wait(2);
    tap("PlayButton");
  }

  void playSession() {
    ASSERT_TRUE(waitFor(
        [&] {
          return world.Find("ConsentDialog") && world.Find("ConsentDialog")->activeInHierarchy();
        },
        5));
    wait(4);
    ASSERT_TRUE(tap("YesButton"));
    ASSERT_TRUE(waitFor([&] { return onScene(scene_names::kMainMenu); }));
    wait(GetParam().readSeconds);
    ASSERT_TRUE(tap("PlayButton"));
    for (int level = 1; level <= 6; ++level) {
      if (level == 4) {
        ASSERT_TRUE(loseLevel());
      }
      ASSERT_TRUE(winLevel(level == 2)) << "level " << level;
      if (level == 5) visitGarage();
    }
    // On at the same pace until the ten minutes are up.
    while (!over())
      if (!winLevel(false, false)) break;
    wait(kSessionSeconds);
  }

  testing_support::LogCapture log;
  testing_support::TempDir dir;
  platform::World world{platform::WorldOptions{dir.path()}};
  platform::HeadlessRunner run{world};
  std::vector<ShownAd> shown;

 private:
  platform::Ref<platform::AdOverlay> lastOverlay_;
};

TEST_P(FirstSession, ShowsFewFullScreenAdsSpacedOutAndNoneBeforeTheGameIsLearnt) {
  playSession();
  EXPECT_GE(levelsWon(), 6) << "the script did not get through level 6";
  std::string list;
  for (const ShownAd& ad : shown) {
    char line[160];
    std::snprintf(line, sizeof line, "  %6.1f s  %-12s %-10s levels won %d  %s\n", ad.at,
                  kindName(ad.kind), ad.scene.c_str(), ad.levelsWon, ad.unit.c_str());
    list += line;
  }
  std::printf("first session (%s): %zu full-screen ads in %.0f s, %d levels won\n%s",
              GetParam().name, shown.size(), kSessionSeconds, levelsWon(), list.c_str());
  EXPECT_LE(shown.size(), 2u) << list;
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE("full-screen ad " + std::to_string(i + 1));
    EXPECT_NE(shown[i].kind, AdKind::AppOpen);
    EXPECT_NE(shown[i].kind, AdKind::Rewarded) << "the player asked for no video";
    EXPECT_GE(shown[i].at, 180.0);
    EXPECT_GE(shown[i].levelsWon, 3);
    if (i > 0) {
      EXPECT_GE(shown[i].at - shown[i - 1].at, 90.0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paces, FirstSession, ::testing::ValuesIn(kPaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
