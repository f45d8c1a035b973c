// The remote ad switches: defaults, fetched values, fallbacks, persistence.
#include "ads/ads_remote_config_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "ads/ad_objects.h"
#include "ads_fixture.h"

using namespace platform;
using ads_testing::AdsFixture;

namespace {

// A fetch is answered 0.5 s after the manager's first frame; seconds.
constexpr double kFetched = 1.0;

// The fixture creates no manager, so each test can first decide what the server answers and
// whether it can be reached.
class RemoteConfigTest : public AdsFixture {
 protected:
  AdsRemoteConfigManager& create() {
    // Lives until the return, so it spans the creation of both the object and its component.
    auto scope = w().construction();
    return *w().CreateObject("AdsRemoteConfigManager")->AddComponent<AdsRemoteConfigManager>();
  }
  // A new launch on the same data directory: a new world, new networks.
  void relaunch(const nlohmann::json& serverValues, bool reachable = true) {
    // The runner holds a reference to the world and networks points at an object configured for
    // it, so both go before the world does. The directory stays, and with it the stored
    // preferences.
    run.reset();
    networks = nullptr;
    world.reset();
    world = std::make_unique<World>(WorldOptions{dir.path()});
    AdNetworksConfig config = ads_testing::QuickConfig();
    config.remote.values = serverValues;
    config.remote.reachable = reachable;
    networks = &ConfigureAdNetworks(*world, config);
    run = std::make_unique<HeadlessRunner>(*world);
  }
};

// The fetch goes out but gets no answer. Every placement may then show, the step is 1, and the
// count of one fetch shows that no second try follows within the second.
TEST_F(RemoteConfigTest, AFirstLaunchWithoutAnswerRunsOnTheDefaults) {
  networks->remoteConfig.setReachable(false);
  AdsRemoteConfigManager& remote = create();
  run->stepSeconds(kFetched);
  EXPECT_TRUE(remote.CanShowBannerAd());
  EXPECT_FALSE(remote.IsHideAd());
  EXPECT_TRUE(remote.CanShowInterstitialAd(PlaceholderName::Gameplay));
  EXPECT_TRUE(remote.CanShowInterstitialAd(PlaceholderName::Native));
  EXPECT_EQ(remote.JumpValue(), 1);
  EXPECT_EQ(networks->remoteConfig.fetchCount(), 1);
}

// The step the server sends and the step JumpValue() must give for it.
struct JumpCase {
  int fetched;
  int jump;
};

class RemoteJump : public RemoteConfigTest, public ::testing::WithParamInterface<JumpCase> {};

// AdJump keeps the raw number while JumpValue() turns anything below 2 into 1: a fetched -4 stays
// -4 in the field but counts as a step of 1.
TEST_P(RemoteJump, JumpValueIsTheFetchedStepFromTwoOn) {
  networks->remoteConfig.setServerValues({{"AdJump", GetParam().fetched}});
  AdsRemoteConfigManager& remote = create();
  run->stepSeconds(kFetched);
  EXPECT_EQ(remote.AdJump, GetParam().fetched);
  EXPECT_EQ(remote.JumpValue(), GetParam().jump);
}

INSTANTIATE_TEST_SUITE_P(Steps, RemoteJump,
                         ::testing::Values(JumpCase{0, 1}, JumpCase{1, 1}, JumpCase{2, 2},
                                           JumpCase{3, 3}, JumpCase{-4, 1}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so -4
                           // becomes "minus4".
                           const int v = info.param.fetched;
                           return (v < 0 ? "minus" + std::to_string(-v) : std::to_string(v));
                         });

TEST_F(RemoteConfigTest, AnyOtherPlacementMayShow) {
  networks->remoteConfig.setServerValues({{"Gameplay", false}, {"Native", false}});
  AdsRemoteConfigManager& remote = create();
  run->stepSeconds(kFetched);
  EXPECT_FALSE(remote.CanShowInterstitialAd(PlaceholderName::Gameplay));
  EXPECT_FALSE(remote.CanShowInterstitialAd(PlaceholderName::Native));
  // Neither value is one of the two placements that have a switch, so both may show even with
  // those switches off.
  EXPECT_TRUE(remote.CanShowInterstitialAd(static_cast<PlaceholderName>(2)));
  EXPECT_TRUE(remote.CanShowInterstitialAd(static_cast<PlaceholderName>(-1)));
}

TEST_F(RemoteConfigTest, KeysMissingFromTheAnswerTurnOffAndAreStored) {
  networks->remoteConfig.setServerValues({{"HideAllAds", true}});
  AdsRemoteConfigManager& remote = create();
  // After one frame the answer is still out, so the banner switch keeps its default. This makes
  // the later change to false the work of the answer.
  run->step();
  EXPECT_TRUE(remote.BannerShow);
  run->stepSeconds(kFetched);
  EXPECT_FALSE(remote.BannerShow);
  EXPECT_TRUE(remote.HideAllAds);
  EXPECT_FALSE(remote.Gameplay);
  EXPECT_FALSE(remote.Native);
  // A missing number is stored as 0, which JumpValue() then reads as 1.
  EXPECT_EQ(remote.AdJump, 0);
  EXPECT_EQ(remote.JumpValue(), 1);
  // Not the interval: without it ads would follow each other at once.
  EXPECT_EQ(remote.IntervalValue(), AdsRemoteConfigManager::kAdIntervalStoredDefault);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  PlayerPrefs& prefs = w().prefs();
  EXPECT_EQ(prefs.GetInt("BannerShow", -1), 0);
  EXPECT_EQ(prefs.GetInt("HideAllAds", -1), 1);
  EXPECT_EQ(prefs.GetInt("Gameplay", -1), 0);
  EXPECT_EQ(prefs.GetInt("Native", -1), 0);
  EXPECT_EQ(prefs.GetInt("AdJump", -1), 0);
}

// The values differ from the defaults where it matters, for example a step of 4 against 1, so the
// second launch can have them only from the stored preferences.
TEST_F(RemoteConfigTest, FetchedValuesAreInForceAtTheNextLaunchBeforeAnyFetch) {
  networks->remoteConfig.setServerValues({{"BannerShow", false},
                                          {"HideAllAds", true},
                                          {"Gameplay", true},
                                          {"Native", false},
                                          {"AdJump", 4},
                                          {"AdInterval", 240}});
  create();
  run->stepSeconds(kFetched);

  // Next launch: the server cannot be reached.
  relaunch(nlohmann::json::object(), false);
  AdsRemoteConfigManager& remote = create();
  // One frame is well short of the 0.5 s an answer takes, so these values come from storage.
  run->step();
  EXPECT_FALSE(remote.CanShowBannerAd());
  EXPECT_TRUE(remote.IsHideAd());
  EXPECT_TRUE(remote.CanShowInterstitialAd(PlaceholderName::Gameplay));
  EXPECT_FALSE(remote.CanShowInterstitialAd(PlaceholderName::Native));
  EXPECT_EQ(remote.JumpValue(), 4);
  EXPECT_EQ(remote.IntervalValue(), 240);
  // Without an answer the stored values stay as they are.
  run->stepSeconds(kFetched);
  // A failed fetch must not be taken for an answer with all its keys missing, which would set the
  // step to 0.
  EXPECT_EQ(remote.JumpValue(), 4);
  EXPECT_EQ(w().prefs().GetInt("AdJump", -1), 4);
}

// No frame runs here: the getters give the defaults straight away, and each setter writes to the
// preferences within the call.
TEST_F(RemoteConfigTest, TheStoredPropertiesReadAndWriteThePreferences) {
  AdsRemoteConfigManager& remote = create();
  EXPECT_TRUE(remote._BannerShow());
  EXPECT_FALSE(remote._HideAllAds());
  EXPECT_EQ(remote._AdJump(), 1);
  remote._HideAllAds(true);
  remote._AdJump(6);
  EXPECT_EQ(w().prefs().GetInt("HideAllAds", -1), 1);
  EXPECT_TRUE(remote._HideAllAds());
  EXPECT_EQ(remote._AdJump(), 6);
  // Any number other than 0 counts as true, negative ones included.
  EXPECT_TRUE(AdsRemoteConfigManager::ConvertIntToBool(-3));
  EXPECT_EQ(AdsRemoteConfigManager::ConvertBoolToInt(true), 1);
}

TEST_F(RemoteConfigTest, ADuplicateRemovesItselfAndTheFirstStopsListeningWhenRemoved) {
  AdsRemoteConfigManager& first = create();
  // A Ref turns empty when its component is destroyed, so it can still be checked afterwards,
  // where a plain reference would dangle.
  Ref<AdsRemoteConfigManager> second(&create());
  run->stepSeconds(kFetched);
  EXPECT_EQ(AdsRemoteConfigManager::Instance(*world), &first);
  EXPECT_FALSE(second);
  // The duplicate is gone before it fetches or listens, so both counts stay at one.
  EXPECT_EQ(networks->remoteConfig.fetchCount(), 1);
  EXPECT_EQ(networks->remoteConfig.listenerCount(), 1u);
  // The reference first must not be used after the next frame. A listener left registered would be
  // called for a manager that no longer exists.
  w().Destroy(&first.gameObject());
  run->step();
  EXPECT_EQ(networks->remoteConfig.listenerCount(), 0u);
  EXPECT_EQ(AdsRemoteConfigManager::Instance(*world), nullptr);
}

TEST_F(RemoteConfigTest, TheManagerSurvivesSceneLoads) {
  // The scene builds nothing, so a manager found after the load must be the one from before it.
  w().scenes().registerScene("Next", [](World&) {});
  AdsRemoteConfigManager& remote = create();
  w().scenes().LoadScene("Next");
  run->step();
  // Comparing addresses rules out a new manager having taken the old one's place.
  EXPECT_EQ(AdsRemoteConfigManager::Instance(*world), &remote);
}

}  // namespace
