// When the game lets a full-screen ad interrupt the player: rule by rule,
// on the real facade and remote switches.
#include "ads/ad_pacing.h"

#include <gtest/gtest.h>

#include "ads/ad_consent.h"
#include "ads/ad_free_screen.h"
#include "ads/ad_objects.h"
#include "ads/ads_remote_config_manager.h"
#include "ads/my_ads_manager.h"
#include "ads/remote_config_values.h"
#include "ads_fixture.h"
#include "progress/save_data.h"

using ads_testing::AdsFixture;

namespace {

class AdPacing : public AdsFixture {
 protected:
  AdPacing() {
    // The switches at their preference defaults (the shipped server's
    // answer is a test of its own), once the fetch at start-up is in.
    networks->remoteConfig.setServerValues(BuiltInRemoteConfigValues());
    CreateAdObjects(w());
    run->stepSeconds(1);
    record().ParkingLevel = 4;
  }
  AdsRemoteConfigManager& remote() { return *AdsRemoteConfigManager::Instance(w()); }
  SaveData& record() {
    if (!SaveData::Instance(w())) SaveData::Publish(w());
    return *SaveData::Instance(w());
  }
  bool chance(AdChance c, int level = 12) { return TakeFullScreenAdChance(w(), c, level); }
  // A full-screen ad that stays up `seconds` and goes.
  void showAd(float seconds = 1, bool rewarded = false) {
    platform::AdUnitBehaviour unit = sim().behaviourOf("pacing-unit");
    unit.onScreenTime = seconds;
    sim().setBehaviour("pacing-unit", unit);
    auto ad = rewarded ? networks->primary.CreateRewarded("pacing-unit")
                       : networks->primary.CreateInterstitial("pacing-unit");
    ad->LoadAd({});
    run->stepSeconds(ads_testing::kLatency + 0.05);
    ad->Show();
    ASSERT_NE(overlay(), nullptr);
    ASSERT_TRUE(run->runUntil([&] { return overlay() == nullptr; }, 60 * 10));
  }
};

TEST_F(AdPacing, NoneUntilLevelThreeIsWon) {
  for (int parkingLevel : {1, 2, 3}) {
    record().ParkingLevel = parkingLevel;
    for (AdChance c : {AdChance::Splash, AdChance::AppOpen, AdChance::LevelEnd, AdChance::Pause,
                       AdChance::LotParkings})
      EXPECT_FALSE(chance(c)) << "level " << parkingLevel;
  }
  record().ParkingLevel = 4;
  EXPECT_TRUE(chance(AdChance::LevelEnd));
  // The mode played through, or the lot opened, count as learnt too.
  record().ParkingLevel = 1;
  record().ZazurirEvuModeCompleted = true;
  EXPECT_TRUE(chance(AdChance::Splash));
}

TEST_F(AdPacing, AFirstLaunchHasNoAppOpenAdAndThreeQuietMinutes) {
  MarkConsentAsked(w());
  run->stepSeconds(ad_pacing::kFirstLaunchQuietSeconds - now() - 1);
  EXPECT_FALSE(chance(AdChance::LevelEnd));
  run->stepSeconds(1.1);
  EXPECT_FALSE(chance(AdChance::AppOpen));
  EXPECT_FALSE(chance(AdChance::Splash));
  EXPECT_TRUE(chance(AdChance::LevelEnd));
}

TEST_F(AdPacing, ThePauseAsksForNoneInTheFirstTenLevels) {
  EXPECT_FALSE(chance(AdChance::Pause, 1));
  EXPECT_FALSE(chance(AdChance::Pause, ad_pacing::kLastLevelWithoutPauseAds));
  EXPECT_TRUE(chance(AdChance::Pause, ad_pacing::kLastLevelWithoutPauseAds + 1));
}

TEST_F(AdPacing, TheIntervalRunsFromTheEndOfTheLastAdOfAnyKind) {
  const double interval = AdsRemoteConfigManager::kAdIntervalStoredDefault;
  showAd(5);
  EXPECT_FALSE(chance(AdChance::LevelEnd));
  run->stepSeconds(interval - 1);
  EXPECT_FALSE(chance(AdChance::AppOpen));
  run->stepSeconds(1.1);
  EXPECT_TRUE(chance(AdChance::AppOpen));
  // A remote interval of its own; a rewarded video the player asked for counts.
  remote().AdInterval = 30;
  showAd(1, true);
  run->stepSeconds(29.9);
  EXPECT_FALSE(chance(AdChance::LevelEnd));
  run->stepSeconds(0.2);
  EXPECT_TRUE(chance(AdChance::LevelEnd));
}

TEST_F(AdPacing, NoneWhileAnotherIsUp) {
  auto ad = networks->primary.CreateInterstitial("pacing-unit");
  ad->LoadAd({});
  run->stepSeconds(ads_testing::kLatency + 0.05);
  remote().AdInterval = 0;
  ad->Show();
  EXPECT_FALSE(chance(AdChance::LevelEnd));
}

TEST_F(AdPacing, AdJumpShowsEveryNthChanceInPlayOnly) {
  remote().AdJump = 3;
  remote().AdInterval = 0;
  std::vector<bool> shown;
  for (int i = 0; i < 6; ++i) shown.push_back(chance(i % 2 ? AdChance::Pause : AdChance::LevelEnd));
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
  // A chance the rules turn down is no step: a pause in level 5.
  EXPECT_FALSE(chance(AdChance::Pause, 5));
  EXPECT_FALSE(chance(AdChance::LevelEnd));
  EXPECT_FALSE(chance(AdChance::LevelEnd));
  EXPECT_TRUE(chance(AdChance::LevelEnd));
  // The splash and the app coming back are not counted.
  EXPECT_TRUE(chance(AdChance::Splash));
  EXPECT_TRUE(chance(AdChance::AppOpen));
}

TEST_F(AdPacing, TheRemoteSwitchesHideAllOrThoseOfPlay) {
  remote().Gameplay = false;
  EXPECT_FALSE(chance(AdChance::LevelEnd));
  EXPECT_FALSE(chance(AdChance::Pause));
  EXPECT_FALSE(chance(AdChance::LotParkings));
  EXPECT_TRUE(chance(AdChance::Splash));
  remote().HideAllAds = true;
  EXPECT_FALSE(chance(AdChance::Splash));
  EXPECT_FALSE(chance(AdChance::AppOpen));
}

TEST_F(AdPacing, NoneOverAScreenKeptFreeOfThem) {
  platform::GameObject* screen = w().CreateObject("Consent");
  auto* adFree = screen->AddComponent<AdFreeScreen>();
  EXPECT_FALSE(chance(AdChance::AppOpen));
  adFree->setEnabled(false);
  EXPECT_TRUE(chance(AdChance::AppOpen));
}

}  // namespace
