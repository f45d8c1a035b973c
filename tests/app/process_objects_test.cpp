// The process-wide objects exist whichever scene a run starts on, survive
// every load, and do their work later in the run: the waterfall manager's
// app-open ad on return to the foreground during play, the analytics
// gateway's events in a run started on the puzzle.
#include "scenes/process_objects.h"

#include <gtest/gtest.h>

#include "ads/ad_safe_area_manager.h"
#include "ads/admob_manager.h"
#include "ads/ads_remote_config_manager.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/my_ads_manager.h"
#include "frontend/pref_keys.h"
#include "frontend/scene_names.h"
#include "frontend/screen_fader.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/ads_sim/ad_overlay.h"
#include "platform/ads_sim/ad_simulation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/headless_runner.h"
#include "platform/world.h"
#include "progress/save_data.h"
#include "scenes/puzzle/puzzle_start.h"
#include "scenes/register_scenes.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// Snapshot of the six objects' addresses, kept only to compare identity and never dereferenced. An
// object destroyed and rebuilt by a load is expected to show up as a different address, which the
// defaulted == reports as a mismatch.
struct Objects {
  const void* fader;
  const void* gateway;
  const void* facade;
  const void* remote;
  const void* safeArea;
  const void* waterfall;
  bool operator==(const Objects&) const = default;
};

Objects objectsOf(const platform::World& w) {
  return {ScreenFader::Instance(w),       FirebaseAnalytics::instance(w),
          MyAdsManager::instance(w),      AdsRemoteConfigManager::Instance(w),
          AdSafeAreaManager::Instance(w), AdmobManager::Instance(w)};
}

// Two snapshots full of nulls would compare equal, so the survival test asserts this on its first
// snapshot before comparing later ones with it.
bool allThere(const Objects& o) {
  return o.fader && o.gateway && o.facade && o.remote && o.safeArea && o.waterfall;
}

// A run started as the app starts one, on `scene`.
class Start : public ::testing::Test {
 protected:
  Start() { log.failOnUnexpectedErrors(); }
  void begin(const char* scene) {
    platform::AdNetworksConfig ads = platform::DefaultAdNetworksConfig();
    ads.initLatency = 0.1f;
    ads.defaults.loadLatency = 0.1f;
    ads.defaults.onScreenTime = 1;
    platform::ConfigureAdNetworks(world, ads);
    RegisterScenes(world);
    // A later launch: the player's Yes is stored.
    world.prefs().SetInt(pref_keys::kIsFirsttime, 1);
    CreateProcessObjects(world);
    if (std::string(scene) == scene_names::kPuzzle) PreparePuzzleLevel(world, 2);
    world.scenes().buildNow(world, scene);
  }

  // Declaration order matters: the world is given the directory's path and the runner refers to
  // the world, so each is destroyed before what it depends on, and the log outlives them all.
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  platform::World world{platform::WorldOptions{dir.path()}};
  platform::HeadlessRunner run{world};
};

TEST_F(Start, EveryFirstSceneOfALaterLaunchHasTheProcessObjectsAndTheySurviveEveryLoad) {
  for (const char* scene : {scene_names::kConsent, scene_names::kSplash, scene_names::kMainMenu,
                            scene_names::kPuzzle, scene_names::kLot}) {
    SCOPED_TRACE(scene);
    testing_support::TempDir d;
    platform::World w(platform::WorldOptions{d.path()});
    platform::HeadlessRunner r(w);
    platform::ConfigureAdNetworks(w, platform::DefaultAdNetworksConfig());
    RegisterScenes(w);
    w.prefs().SetInt(pref_keys::kIsFirsttime, 1);
    CreateProcessObjects(w);
    if (std::string(scene) == scene_names::kPuzzle) PreparePuzzleLevel(w, 1);
    w.scenes().buildNow(w, scene);
    r.stepSeconds(0.5);
    const Objects first = objectsOf(w);
    ASSERT_TRUE(allThere(first)) << first.fader << " " << first.gateway << " " << first.facade
                                 << " " << first.remote << " " << first.safeArea << " "
                                 << first.waterfall;
    for (const char* next :
         {scene_names::kMainMenu, scene_names::kPuzzle, scene_names::kMainMenu}) {
      w.scenes().LoadScene(next);
      r.stepSeconds(0.5);
      EXPECT_EQ(objectsOf(w), first) << "after loading " << next;
    }
    // Creating them again (a scene that builds its own) keeps the first ones.
    CreateProcessObjects(w);
    r.stepSeconds(0.2);
    EXPECT_EQ(objectsOf(w), first);
  }
}

TEST_F(Start, BackInTheForegroundDuringPlayTheAppOpenAdShows) {
  begin(scene_names::kMainMenu);
  run.stepSeconds(3);
  // A player who knows the game (the pacing lets the ad through).
  SaveData::Instance(world)->ParkingLevel = 8;
  world.scenes().LoadScene(scene_names::kPuzzle);
  run.stepSeconds(3);
  ASSERT_EQ(world.scenes().activeSceneName(), scene_names::kPuzzle);
  auto& sim = *platform::AdNetworksOf(world).simulation;
  ASSERT_EQ(sim.currentOverlay(), nullptr);
  world.SetApplicationPaused(true);
  run.step();
  world.SetApplicationPaused(false);
  run.step(3);
  ASSERT_NE(sim.currentOverlay(), nullptr);
  EXPECT_EQ(sim.currentOverlay()->kind, platform::AdKind::AppOpen);
}

TEST_F(Start, ARunStartedOnThePuzzleSendsItsEvents) {
  begin(scene_names::kPuzzle);
  run.stepSeconds(3);
  bool started = false;
  for (const auto& e : platform::AnalyticsService::of(world).loggedEvents())
    started = started || e.name == "pj_level_started2";
  EXPECT_TRUE(started);
  // The loop above proves that one event arrived; this covers the rest, since a single warning
  // about a dropped event fails the test.
  EXPECT_FALSE(log.contains(platform::LogLevel::Warning, "dropped"));
}

}  // namespace
