// The splash screen: the progress once per process, the bar over WaitTime,
// the app-open poll every 0.6 s and the first ad only after the bar is
// full, then the next scene.
#include <gtest/gtest.h>

#include "ads/ad_objects.h"
#include "ads/ad_unit_config.h"
#include "ads/my_ads_manager.h"
#include "front_fixture.h"
#include "frontend/gsf_splash_screen.h"
#include "frontend/scene_names.h"
#include "platform/ads_sim/ad_simulation.h"
#include "platform/ads_sim/full_screen_ad.h"
#include "platform/files.h"
#include "platform/log.h"
#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"

namespace {

using front_testing::FrontFixture;
using front_testing::Launch;

class Splash : public FrontFixture {
 protected:
  static GSF_SplashScreen& splash(Launch& l) {
    return *l.world.FindObjectOfType<GSF_SplashScreen>();
  }
};

TEST_F(Splash, AFreshInstallIsLoadedOnceAndItsFirstFileWritten) {
  auto l = launch(scene_names::kSplash);
  l->run.stepSeconds(0.05);
  EXPECT_FALSE(GameManager::Instance(l->world).Initialized);
  l->run.stepSeconds(0.1);
  EXPECT_TRUE(GameManager::Instance(l->world).Initialized);
  GSF_SaveLoad::WaitForSaves(l->world);
  EXPECT_TRUE(platform::FileExists(dir.file(GSF_SaveLoad::kSaveFileName)));
  EXPECT_FALSE(platform::Debug::LogEnabled());
  EXPECT_EQ(l->world.time().targetFrameRate, 60);
  EXPECT_EQ(l->world.time().sleepTimeout, -1);
  // Back to the splash in the same process: the record is not read again.
  SaveData::Instance(l->world)->Coins = 77;
  l->world.scenes().LoadScene(scene_names::kSplash);
  l->run.stepSeconds(0.3);
  EXPECT_EQ(SaveData::Instance(l->world)->Coins, 77);
}

TEST_F(Splash, WithWaitTimeFourTheMenuLoadsAfterFourSecondsAndATenthAndTheBarIsFull) {
  auto l = launch(scene_names::kSplash);
  splash(*l).WaitTime = 4;
  platform::Image* bar = splash(*l).fillBar.get();
  ASSERT_NE(bar, nullptr);
  l->run.stepSeconds(2.1);
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.03f);
  l->run.stepSeconds(1.95);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kSplash);
  EXPECT_GT(bar->fillAmount, 0.97f);
  // The asynchronous load works a few frames, then the menu is there.
  l->run.stepSeconds(0.25);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kMainMenu);
}

// The splash of a launch whose app-open ad the test makes ready at 1 s;
// `levelsWon` regular levels behind the player.
class SplashAd : public Splash {
 protected:
  void begin(int levelsWon) {
    platform::AdNetworksConfig ads = front_testing::QuickAds();
    {
      // Only the ad the test makes ready counts.
      Launch probe(dir.path(), ads, false);
      const AdUnitConfig& units = AdUnits(probe.world);
      for (const std::string& id : {units.test.appOpen, units.live.appOpen})
        ads.units[id].fillRate = 0;
    }
    l = std::make_unique<Launch>(dir.path(), ads, false);
    CreateAdObjects(l->world);
    l->start(scene_names::kSplash);
    splash(*l).WaitTime = 4;
    l->run.stepSeconds(0.2);
    SaveData::Instance(l->world)->ParkingLevel = levelsWon + 1;
    l->run.stepSeconds(0.8);
    EXPECT_EQ(sim().currentOverlay(), nullptr);
    MyAdsManager::instance(l->world)->admobOpenAppAd = std::make_shared<platform::FullScreenAd>(
        sim().weak_from_this(), "app-open", platform::AdKind::AppOpen);
  }
  platform::AdSimulation& sim() { return *platform::AdNetworksOf(l->world).simulation; }
  std::unique_ptr<Launch> l;
};

TEST_F(SplashAd, AnAppOpenAdReadyAtOneSecondIsFoundAtOnePointThreeAndShownOnceTheBarIsFull) {
  begin(5);
  EXPECT_TRUE(splash(*l).IsInvoking("LoadOpenAds"));
  l->run.stepSeconds(0.35);
  EXPECT_FALSE(splash(*l).IsInvoking("LoadOpenAds")) << "the poll at 1.3 s found it";
  // Nothing covers the bar while it fills.
  platform::Image* bar = splash(*l).fillBar.get();
  ASSERT_TRUE(l->run.runUntil([&] { return sim().currentOverlay() != nullptr; }, 60 * 4));
  EXPECT_GT(bar->fillAmount, 0.99f) << "the ad came before the bar was full";
  EXPECT_GE(l->now(), 4.1 - 0.02);
  // Once: after it closes nothing more is asked, and the menu comes.
  ASSERT_TRUE(l->run.runUntil([&] { return sim().currentOverlay() == nullptr; }, 120));
  l->run.stepSeconds(1);
  EXPECT_EQ(sim().shows().size(), 1u);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kMainMenu);
}

TEST_F(SplashAd, APlayerWhoHasNotWonLevelThreeGetsNoAdAtTheSplash) {
  begin(2);
  l->run.stepSeconds(4);
  EXPECT_TRUE(sim().shows().empty());
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kMainMenu);
}

}  // namespace
