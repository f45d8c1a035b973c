// The consent screen: asked once, 0.5 s in; a Yes is remembered, a No is
// not; nothing of the ad layer runs before the answer, which decides
// whether ads are personalised.
#include <gtest/gtest.h>

#include "ads/ad_consent.h"
#include "ads/admob_manager.h"
#include "ads/ads_remote_config_manager.h"
#include "ads/my_ads_manager.h"
#include "front_fixture.h"
#include "frontend/consent_script.h"
#include "frontend/link_opening.h"
#include "frontend/pref_keys.h"
#include "frontend/quality_settings.h"
#include "frontend/scene_names.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace {

using front_testing::FrontFixture;

// The helpers look the script up in the world on each call instead of keeping a pointer, because
// an answer replaces the scene that owns it. consent() dereferences what it finds, so it may be
// called only while the consent scene is up.
class Consent : public FrontFixture {
 protected:
  static ConsentScript& consent(front_testing::Launch& l) {
    return *l.world.FindObjectOfType<ConsentScript>();
  }
  // Also false when there is no consent script or its dialog is not set, so it can be asked on any
  // scene.
  static bool dialogShown(front_testing::Launch& l) {
    ConsentScript* c = l.world.FindObjectOfType<ConsentScript>();
    return c && c->dialog && c->dialog->activeSelf();
  }
  static platform::GameObject* dialogButton(front_testing::Launch& l, const char* name) {
    return child(consent(l).dialog.get(), std::string("Card/") + name);
  }
};

// Two launches share the fixture's data directory. The inner block ends the first one before the
// second starts, so the second knows the answer only from what was stored.
TEST_F(Consent, AFirstLaunchAsksAfterHalfASecondAndAYesIsNeverAskedAgain) {
  {
    auto l = launch(scene_names::kConsent);
    // 0.45 s and then 0.1 s more bracket the half second: nothing at 0.45, the dialog by 0.55.
    l->run.stepSeconds(0.45);
    EXPECT_FALSE(dialogShown(*l));
    l->run.stepSeconds(0.1);
    ASSERT_TRUE(dialogShown(*l));
    // The dialog waits for the player.
    l->run.stepSeconds(3);
    EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kConsent);
    click(dialogButton(*l, "YesButton"));
    // The scene is looked at only after one more step, which lets the change asked for by the
    // click take place.
    l->run.step();
    EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kSplash);
    EXPECT_EQ(l->world.prefs().GetInt(pref_keys::kIsFirsttime), 1);
    // Read from the file while the first launch still runs: the Yes must be on the disk at the
    // answer, not only when the game ends.
    EXPECT_NE(platform::ReadFile(dir.file("prefs.json"))->find(pref_keys::kIsFirsttime),
              std::string::npos);
  }
  auto next = launch(scene_names::kConsent);
  next->run.stepSeconds(0.45);
  EXPECT_EQ(next->world.scenes().activeSceneName(), scene_names::kConsent);
  // The stored Yes does not shorten the wait. This launch too stays on the consent scene for half
  // a second, then moves on without a click.
  next->run.stepSeconds(0.1);
  EXPECT_EQ(next->world.scenes().activeSceneName(), scene_names::kSplash);
}

TEST_F(Consent, ANoGoesOnToTheSplashAndIsAskedAgainNextLaunch) {
  {
    auto l = launch(scene_names::kConsent);
    l->run.stepSeconds(0.6);
    click(dialogButton(*l, "NoButton"));
    l->run.step();
    EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kSplash);
    // A No leaves no key at all, not a zero, so the next launch cannot be told from a first one by
    // this key.
    EXPECT_FALSE(l->world.prefs().HasKey(pref_keys::kIsFirsttime));
  }
  auto next = launch(scene_names::kConsent);
  next->run.stepSeconds(0.6);
  EXPECT_TRUE(dialogShown(*next));
}

// What the ad layer has done so far in a launch.
struct AdLayerSeen {
  // True when the object exists in the world. The test before the answer expects all three false,
  // so looking them up must not create them.
  bool facade, remote, waterfall;
  // Starts, loads, fetches and full-screen ads add up over the launch, so an ad that has come and
  // gone still counts. Banners are only those alive at the moment of asking.
  int primaryStarts, loads, fetches, fullScreenAds, banners;
  bool secondaryStarted;
};

AdLayerSeen adLayer(front_testing::Launch& l) {
  platform::AdNetworks& n = platform::AdNetworksOf(l.world);
  return {MyAdsManager::instance(l.world) != nullptr,
          AdsRemoteConfigManager::Instance(l.world) != nullptr,
          AdmobManager::Instance(l.world) != nullptr,
          n.primary.initializeCalls(),
          static_cast<int>(n.simulation->loads().size()),
          n.remoteConfig.fetchCount(),
          static_cast<int>(n.simulation->shows().size()),
          static_cast<int>(n.primary.liveBanners().size()),
          n.secondary.isInitialized()};
}

TEST_F(Consent, UntilTheDialogIsAnsweredNothingOfTheAdLayerStartsAsksOrShows) {
  auto l = launch(scene_names::kConsent);
  // Twenty seconds is far beyond the half second of the dialog, so that a start on a delay or
  // timer would show up too.
  l->run.stepSeconds(20);
  ASSERT_TRUE(dialogShown(*l));
  const AdLayerSeen seen = adLayer(*l);
  EXPECT_FALSE(seen.facade || seen.remote || seen.waterfall);
  EXPECT_EQ(seen.primaryStarts, 0);
  EXPECT_FALSE(seen.secondaryStarted);
  EXPECT_EQ(seen.loads, 0);
  EXPECT_EQ(seen.fetches, 0);
  EXPECT_EQ(seen.fullScreenAds, 0);
  EXPECT_EQ(seen.banners, 0);
}

TEST_F(Consent, YesStartsTheAdsPersonalisedNoStartsThemNotPersonalised) {
  for (const char* answer : {"YesButton", "NoButton"}) {
    SCOPED_TRACE(answer);
    // The last launch's splash switched the log off for its process.
    platform::Debug::SetLogEnabled(true);
    // Each answer needs a directory of its own: with the Yes of the first pass stored, the second
    // pass would get no dialog to answer No to.
    testing_support::TempDir fresh;
    front_testing::Launch l(fresh.path(), front_testing::QuickAds(), true);
    l.start(scene_names::kConsent);
    l.run.stepSeconds(0.6);
    click(child(consent(l).dialog.get(), std::string("Card/") + answer));
    l.run.stepSeconds(4);
    const AdLayerSeen seen = adLayer(l);
    EXPECT_TRUE(seen.facade && seen.remote && seen.waterfall);
    EXPECT_GE(seen.primaryStarts, 1);
    EXPECT_TRUE(seen.secondaryStarted);
    // Without at least one load the loop below would pass without having checked anything.
    ASSERT_GT(seen.loads, 0);
    const bool personalised = std::string(answer) == "YesButton";
    platform::AdNetworks& n = platform::AdNetworksOf(l.world);
    for (const platform::AdLoadRecord& load : n.simulation->loads())
      EXPECT_EQ(load.personalised, personalised) << load.network << " " << load.unitId;
    // The two networks are told in opposite senses: the primary takes a flag for non-personalised
    // ads, the secondary a consent. After a Yes the first is false and the second true.
    EXPECT_EQ(n.primary.requestConfiguration().nonPersonalizedAds, !personalised);
    EXPECT_EQ(n.secondary.privacyConsent(), personalised);
    EXPECT_TRUE(log.contains(personalised ? "primary ad network: personalised ads"
                                          : "primary ad network: non-personalised ads"));
    // A new player's first launch: no full-screen ad at all, on the splash
    // or after it.
    EXPECT_EQ(seen.fullScreenAds, 0);
  }
}

TEST_F(Consent, ALaterLaunchStartsTheAdsAtOnceOnTheStoredYes) {
  {
    auto l = launch(scene_names::kConsent);
    l->run.stepSeconds(0.6);
    click(dialogButton(*l, "YesButton"));
    l->run.step();
  }
  auto next = launch(scene_names::kConsent);
  // A single step is well short of the half second the screen waits, so the ads are seen to start
  // from the stored answer and not from the move to the splash.
  next->run.step();
  EXPECT_TRUE(adLayer(*next).facade);
  EXPECT_FALSE(
      platform::AdNetworksOf(next->world).primary.requestConfiguration().nonPersonalizedAds);
  EXPECT_FALSE(FirstLaunch(next->world));
}

TEST_F(Consent, ThePolicyButtonsOpenTheConfiguredLinks) {
  auto l = launch(scene_names::kConsent);
  l->run.stepSeconds(0.6);
  click(dialogButton(*l, "PrivacyButton"));
  click(dialogButton(*l, "TermsButton"));
  const auto& opened = l->world.app().openedUrls;
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], consent(*l).PrivacyPolicyLink);
  EXPECT_EQ(opened[1], consent(*l).TermConditionsLink);
  // rfind with position 0 matches only at the very start, so this asks whether the link begins
  // with https.
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
}

TEST_F(Consent, ANoBrowserToastTellsThePlayerAndTheDialogStays) {
  auto l = launch(scene_names::kConsent);
  // Stands in for the system's browser and has to be in place before the click that uses it.
  l->world.app().linkOpener = [](const std::string&) { return platform::LinkResult::NoBrowser; };
  l->run.stepSeconds(0.6);
  click(dialogButton(*l, "PrivacyButton"));
  l->run.stepSeconds(0.5);
  ASSERT_TRUE(consent(*l).messageUi);
  EXPECT_TRUE(consent(*l).messageUi->gameObject().activeSelf());
  EXPECT_EQ(consent(*l).messageUi->text, link_texts::kNoBrowser);
  EXPECT_TRUE(dialogShown(*l));
}

struct MemoryCase {
  int megabytes;
  int level;
};

// The cases sit on both sides of each limit: 4095 MB still gives level 0 and 4096 gives 1, 6143
// gives 1 and 6144 gives 2. Above that the level stays 2.
TEST(QualityPreset, FollowsTheMemoryTable) {
  for (MemoryCase c : {MemoryCase{1024, 0}, {4095, 0}, {4096, 1}, {6143, 1}, {6144, 2}, {16384, 2}})
    EXPECT_EQ(QualityLevelForMemory(c.megabytes), c.level) << c.megabytes << " MB";
}

TEST_F(Consent, TheFirstStartTakesThePresetOfTheMemoryLaterStartsTheStoredLevel) {
  {
    front_testing::Launch l(dir.path(), front_testing::QuickAds(), false);
    l.world.app().systemMemorySize = 6144;
    // Nothing is stored yet in this directory, so the memory decides: 6144 MB gives level 2.
    ApplyStartQualityLevel(l.world);
    EXPECT_EQ(l.world.app().qualityLevel, 2);
    l.world.app().systemMemorySize = 4095;
    l.start(scene_names::kConsent);
    // The consent script's own default goes by the memory as it is now, 4095 MB, and replaces the
    // 2 set above with 0.
    consent(l).SetQualitySettingByDefault();
    EXPECT_EQ(l.world.app().qualityLevel, 0);
    l.world.prefs().SetInt(pref_keys::kQualityLevel, 1);
    // Saved explicitly, since the second launch reads the level from the same directory.
    l.world.prefs().Save();
  }
  front_testing::Launch l(dir.path(), front_testing::QuickAds(), false);
  // By the table 8192 MB would give level 2, so the 1 expected below can come only from the stored
  // level.
  l.world.app().systemMemorySize = 8192;
  ApplyStartQualityLevel(l.world);
  EXPECT_EQ(l.world.app().qualityLevel, 1);
}

}  // namespace
