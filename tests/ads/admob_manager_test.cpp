// The price-floor waterfall and the app-open ad behaviour.
#include "ads/admob_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/ad_objects.h"
#include "ads_fixture.h"

using namespace platform;
using ads_testing::AdsFixture;
using ads_testing::kLatency;
using ads_testing::kOnScreen;

namespace {

// Seconds, as the virtual clock counts them.
constexpr double kHour = 60 * 60;
constexpr double kMinute = 60;

// The manager exists when a test body starts, but no frame has run yet. A test can therefore
// script failing loads first and then call startUp(), which lets the first requests go out.
class AdmobManagerTest : public AdsFixture {
 protected:
  AdmobManagerTest() {
    // Level 10 and an ad interval of 0 keep the pacing rules from turning an ad down, so what
    // shows depends on the manager alone.
    pastThePacing();
    manager = CreateAdmobManager(w())->GetComponent<AdmobManager>();
  }

  const WaterfallUnits& floors() { return units().waterfall; }
  // Counts requests, failed ones included, so a floor that was tried without a fill still counts
  // as 1.
  int loads(const std::string& unit) { return sim().loadCount(unit); }
  // The network's start, the first loads, and the first app-open ad, which
  // shows as soon as it has loaded and is closed by the player.
  void startUp() {
    // 0.1 s for the network's start, 0.1 s for the load and 0.1 s to spare. At 0.3 s the ad is
    // still up, as it would leave by itself only after kOnScreen, 1 s.
    run->stepSeconds(2 * kLatency + 0.1);
    ASSERT_NE(overlay(), nullptr);
    ASSERT_EQ(overlay()->kind, AdKind::AppOpen);
    overlay()->Close();
    // The next app-open ad loads and waits.
    run->stepSeconds(kLatency + 0.1);
  }
  // The return is what brings up a waiting app-open ad, and it does so within the call: tests look
  // at overlay() without running a frame.
  void foreground() {
    w().SetApplicationPaused(true);
    w().SetApplicationPaused(false);
  }

  AdmobManager* manager = nullptr;
};

// ---------------------------------------------------------------- interstitials

TEST_F(AdmobManagerTest, AFailedHighFallsToMediumAndAfterTheCloseTheNextRequestStartsAtHigh) {
  // The list answers this unit's loads in order. Once it is used up loads fill again, so the High
  // request after the close succeeds.
  sim().scriptLoads(floors().interstitialHigh, {false});
  startUp();
  EXPECT_EQ(loads(floors().interstitialHigh), 1);
  EXPECT_EQ(loads(floors().interstitialMedium), 1);
  EXPECT_EQ(loads(floors().interstitial), 0);

  manager->ShowInterstitial();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->unitId, floors().interstitialMedium);
  EXPECT_TRUE(AdmobManager::Shared(*world).isShowingAd);
  overlay()->Close();
  run->step();
  EXPECT_EQ(loads(floors().interstitialHigh), 2);
  // Still 1: the new round begins at High, and a lower floor is asked only when the one above it
  // fails.
  EXPECT_EQ(loads(floors().interstitialMedium), 1);
  run->stepSeconds(kLatency + 0.05);
  EXPECT_TRUE(manager->interstitialHigh->IsLoaded());
}

TEST_F(AdmobManagerTest, AFailureAtTheDefaultUnitEndsTheChain) {
  sim().scriptLoads(floors().interstitialHigh, {false});
  sim().scriptLoads(floors().interstitialMedium, {false});
  sim().scriptLoads(floors().interstitial, {false});
  startUp();
  // Twenty times the load latency: if the last failure started another round, the counts below
  // would have grown.
  run->stepSeconds(2);
  EXPECT_EQ(loads(floors().interstitialHigh), 1);
  EXPECT_EQ(loads(floors().interstitialMedium), 1);
  EXPECT_EQ(loads(floors().interstitial), 1);

  // Nothing loaded: a show shows nothing and starts again at High.
  manager->ShowInterstitial();
  EXPECT_EQ(overlay(), nullptr);
  // The show itself makes this request, within the call: no frame has run since.
  EXPECT_EQ(loads(floors().interstitialHigh), 2);
}

// High fills at start-up, which ends the chain there. The two lower floors are requested by hand
// so that all three are loaded when the show has to choose.
TEST_F(AdmobManagerTest, ShowingTakesTheHighestLoadedUnit) {
  startUp();
  manager->RequestInterstitialMedium();
  manager->RequestInterstitial();
  run->stepSeconds(kLatency + 0.05);
  manager->ShowInterstitial();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->unitId, floors().interstitialHigh);
  overlay()->Close();
  // Leaves time for the High request that follows the close, while Medium stays loaded from
  // before.
  run->stepSeconds(kLatency + 0.05);
  // A loaded unit is not requested again.
  const int medium = loads(floors().interstitialMedium);
  manager->RequestInterstitialMedium();
  EXPECT_EQ(loads(floors().interstitialMedium), medium);
  // The show for a single unit ignores the order of the floors: Medium comes up although High has
  // had time to load again.
  manager->ShowInterstitialMedium();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->unitId, floors().interstitialMedium);
}

// ---------------------------------------------------------------- rewarded videos

TEST_F(AdmobManagerTest, WithoutALoadedVideoAShowShowsNothingAndRequestsTheDefaultUnit) {
  sim().scriptLoads(floors().rewardedHigh, {false});
  sim().scriptLoads(floors().rewardedMedium, {false});
  // The first answer ends the start-up chain without a video; the second is for the request that
  // the failed show makes.
  sim().scriptLoads(floors().rewarded, {false, true});
  startUp();
  EXPECT_FALSE(manager->IsVideoLoaded());
  manager->ShowRewardedVideo();
  EXPECT_EQ(overlay(), nullptr);
  // High stays at 1 while the default unit goes to 2: the show asks for the default unit directly
  // instead of walking down from the top again.
  EXPECT_EQ(loads(floors().rewardedHigh), 1);
  EXPECT_EQ(loads(floors().rewarded), 2);
  run->stepSeconds(kLatency + 0.05);
  EXPECT_TRUE(manager->IsVideoLoaded());
  manager->ShowRewardedVideo();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->unitId, floors().rewarded);
  // Closed: the waterfall restarts at High.
  run->stepSeconds(kOnScreen + 0.1);
  // Nobody closed this video. It left by itself after its 1 s on screen, and that restarts the
  // waterfall just as a close by hand does.
  EXPECT_EQ(loads(floors().rewardedHigh), 2);
}

TEST_F(AdmobManagerTest, ASingleRewardedUnitThatHasNotLoadedIsRequestedAgain) {
  sim().scriptLoads(floors().rewardedHigh, {false});
  startUp();
  // Unlike ShowRewardedVideo(), which falls back to the default unit, this show requests its own
  // unit again, so High goes from 1 to 2.
  manager->ShowRewardedVideoHigh();
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_EQ(loads(floors().rewardedHigh), 2);
  run->stepSeconds(kLatency + 0.05);
  manager->ShowRewardedVideoHigh();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->unitId, floors().rewardedHigh);
}

// ---------------------------------------------------------------- banners

TEST_F(AdmobManagerTest, AdaptiveBannersAreFullWidthAtTheTopAndFallThroughTheFloors) {
  sim().scriptLoads(floors().bannerHigh, {false});
  startUp();
  auto& shared = AdmobManager::Shared(*world);
  ASSERT_TRUE(shared.bannerViewMedium);
  EXPECT_EQ(shared.bannerViewMedium->position(), AdPosition::Top);
  EXPECT_EQ(shared.bannerViewMedium->size().width, networks->primary.screenWidthDp());
  EXPECT_TRUE(shared.bannerViewMedium->size().adaptive);
  EXPECT_TRUE(shared.bannerViewMedium->isVisible());
  // Medium filled, so the chain stopped there and no default banner was made.
  EXPECT_FALSE(shared.bannerView);
}

TEST_F(AdmobManagerTest, ShowAllBannerShowsOnlyTheHighestPresentBanner) {
  sim().scriptLoads(floors().bannerHigh, {false});
  startUp();
  // The chain ended at Medium, so the default banner is requested by hand to have two views to
  // choose between.
  manager->RequestBanner();
  run->stepSeconds(kLatency + 0.05);
  auto& shared = AdmobManager::Shared(*world);
  // Emptied by hand so that Medium is the highest view present, whatever the failed High load left
  // here.
  shared.bannerViewHigh = nullptr;
  ASSERT_TRUE(shared.bannerViewMedium && shared.bannerView);
  manager->ShowAllBanner();
  EXPECT_TRUE(shared.bannerViewMedium->isVisible());
  EXPECT_FALSE(shared.bannerView->isVisible());

  manager->HideBanner();
  EXPECT_FALSE(shared.bannerViewMedium->isVisible());
  // Hiding keeps the views for a later show; destroying them empties the shared pointers too.
  manager->DestoryBanner();
  EXPECT_FALSE(shared.bannerViewMedium);
  EXPECT_FALSE(shared.bannerView);
}

TEST_F(AdmobManagerTest, TheMediumRectangleHidesAsSoonAsItLoads) {
  startUp();
  auto& big = AdmobManager::Shared(*world).bannerViewBig;
  ASSERT_TRUE(big);
  EXPECT_EQ(big->size(), AdSize::MediumRectangle());
  EXPECT_EQ(big->position(), AdPosition::BottomLeft);
  EXPECT_TRUE(big->isLoaded());
  // Loaded yet hidden: it waits for ShowBannerBig() and needs no further request then.
  EXPECT_FALSE(big->isVisible());
  manager->ShowBannerBig();
  EXPECT_TRUE(big->isVisible());
  manager->HideBannerBig();
  EXPECT_FALSE(big->isVisible());
}

// ---------------------------------------------------------------- app-open ad

TEST_F(AdmobManagerTest, TheFirstAppOpenAdShowsOnLoadTheSecondOnlyInTheForeground) {
  // The steps of startUp() are written out here, since the first ad and its log lines are what is
  // tested.
  run->stepSeconds(2 * kLatency + 0.1);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->kind, AdKind::AppOpen);
  EXPECT_TRUE(log.contains("Displayed app open ad"));
  EXPECT_TRUE(log.contains("Recorded ad impression"));
  overlay()->Close();
  run->stepSeconds(kLatency + 0.1);
  EXPECT_TRUE(log.contains("Closed app open ad"));
  // Set by the first showing. From then on a load that completes only waits, which is why no
  // overlay is up below.
  EXPECT_TRUE(AdmobManager::Shared(*world).showfirstTime);
  ASSERT_TRUE(manager->IsAdAvailable());
  EXPECT_EQ(overlay(), nullptr);

  w().SetApplicationPaused(true);
  EXPECT_EQ(overlay(), nullptr);
  w().SetApplicationPaused(false);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->unitId, floors().appOpen);
}

// The age is in seconds since the ad's load time, and shown says whether it may still appear at
// that age.
struct ExpiryCase {
  const char* name;
  double age;
  bool shown;
};

class AppOpenExpiry : public AdmobManagerTest, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(AppOpenExpiry, AnAppOpenAdOlderThanFourHoursIsNotShown) {
  startUp();
  // Without an ad at all, the expired cases would pass for the wrong reason.
  ASSERT_TRUE(manager->ad);
  // One long frame of the virtual clock brings the ad to its age.
  w().RunFrame(manager->loadTime + GetParam().age - now());
  EXPECT_EQ(manager->IsAdAvailable(), GetParam().shown);
  foreground();
  EXPECT_EQ(overlay() != nullptr, GetParam().shown);
  // An expired ad is not replaced.
  run->stepSeconds(0.5);
  // One load for the ad startUp() closed and one for the ad that aged. The count also holds for
  // the fresh ad, which is still on screen after 0.5 s and so has not asked for a successor.
  EXPECT_EQ(loads(floors().appOpen), 2);
}

// The limit is 14400 s. The cases lie at 14340 s, a sixtieth of a second past the limit, and 18000
// s; exactly four hours is not covered.
INSTANTIATE_TEST_SUITE_P(Ages, AppOpenExpiry,
                         ::testing::Values(ExpiryCase{"threeHoursFiftyNine",
                                                      3 * kHour + 59 * kMinute, true},
                                           ExpiryCase{"fourHours", 4 * kHour + 1.0 / 60, false},
                                           ExpiryCase{"fiveHours", 5 * kHour, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdmobManagerTest, ClosingAnInterstitialKeepsTheAppOpenAdAwayForHalfASecond) {
  startUp();
  manager->ShowInterstitial();
  ASSERT_NE(overlay(), nullptr);
  // An earlier guard ran out while this ad was up: the close must set its own.
  AdmobManager::Shared(*world).isShowingAd = false;
  overlay()->Close();
  run->step();
  EXPECT_TRUE(AdmobManager::Shared(*world).isShowingAd);
  // 0.4 s is inside the half second, so this return shows nothing. At 0.55 s the guard is off and
  // the same waiting ad appears, so the refused attempt did not use it up.
  run->stepSeconds(0.4);
  foreground();
  EXPECT_EQ(overlay(), nullptr);
  run->stepSeconds(0.15);
  EXPECT_FALSE(AdmobManager::Shared(*world).isShowingAd);
  foreground();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->kind, AdKind::AppOpen);
}

TEST_F(AdmobManagerTest, AnAppOpenAdThatFailsToPresentIsReplaced) {
  startUp();
  sim().failNextShows(floors().appOpen, 1);
  foreground();
  run->step();
  EXPECT_TRUE(log.contains("Failed to present the ad (reason: The ad failed to show.)"));
  // The failed ad is let go, which makes room for the new request.
  EXPECT_FALSE(manager->ad);
  run->stepSeconds(kLatency + 0.05);
  EXPECT_TRUE(manager->IsAdAvailable());
  // The start-up ad, the one that failed to show, and its replacement.
  EXPECT_EQ(loads(floors().appOpen), 3);
}

TEST_F(AdmobManagerTest, AFailedAppOpenLoadIsLoggedWithTheReason) {
  sim().scriptLoads(floors().appOpen, {false});
  run->stepSeconds(2 * kLatency + 0.1);
  EXPECT_TRUE(log.contains("Failed to load the ad. (reason: No fill.)"));
  EXPECT_EQ(overlay(), nullptr);
  // The flag follows a showing, not a load attempt, so a failed load leaves it unset.
  EXPECT_FALSE(AdmobManager::Shared(*world).showfirstTime);
}

TEST_F(AdmobManagerTest, AFailedShowDoesNotLeaveTheAppOpenGuardOn) {
  startUp();
  sim().failNextShows(floors().interstitialHigh, 1);
  manager->ShowInterstitial();
  // The guard goes on with the show, before its outcome is known. A failed show brings no close,
  // so the guard must run out by itself or it would hold back later app-open ads.
  EXPECT_TRUE(AdmobManager::Shared(*world).isShowingAd);
  run->stepSeconds(0.6);
  EXPECT_FALSE(AdmobManager::Shared(*world).isShowingAd);
  foreground();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->kind, AdKind::AppOpen);
}

// ---------------------------------------------------------------- start-up

TEST_F(AdmobManagerTest, ALaterComponentOnlyRequestsTheHighInterstitial) {
  startUp();
  // Counts the loads of all units together. A rise of exactly one, with High up by one, rules out
  // new banner, rewarded and app-open requests.
  const size_t before = sim().loads().size();
  const int high = loads(floors().interstitialHigh);
  AdmobManager* second = CreateAdmobManager(w())->GetComponent<AdmobManager>();
  EXPECT_EQ(AdmobManager::Instance(*world), second);
  run->step();
  EXPECT_EQ(sim().loads().size(), before + 1);
  EXPECT_EQ(loads(floors().interstitialHigh), high + 1);
  EXPECT_EQ(networks->primary.initializeCalls(), 1);
}

// No frame has run, so the network's start is still unanswered. An interstitial, a banner and an
// app-open request must each stop before reaching the network.
TEST_F(AdmobManagerTest, NothingIsRequestedBeforeTheNetworkHasStarted) {
  manager->RequestInterstitialHigh();
  manager->RequestBannerHigh();
  manager->LoadAd();
  EXPECT_TRUE(sim().loads().empty());
}

TEST_F(AdmobManagerTest, AnSdkErrorIsLoggedAndTheOperationEnds) {
  startUp();
  // An empty unit id makes the request fail inside the SDK. The error must end in the log, with no
  // half-made interstitial left behind.
  manager->InterstitialIdMedium.clear();
  manager->RequestInterstitialMedium();
  EXPECT_TRUE(log.contains(LogLevel::Error, "RequestInterstitial"));
  EXPECT_FALSE(manager->interstitialMedium);
}

}  // namespace
