// The ad facade against scripted networks.
#include "ads/my_ads_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_objects.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/gsf_ads_manager.h"
#include "ads/puzzle_session_link.h"
#include "ads_fixture.h"
#include "platform/analytics/analytics_service.h"
#include "progress/game_manager.h"

using namespace platform;
using ads_testing::AdsFixture;
using ads_testing::kLatency;
using ads_testing::kOnScreen;

namespace {

// Time for the facade's start-up: 0.5 s, the networks' start, 0.6 s, the
// interstitial, 0.6 s, the app-open ad; seconds.
constexpr double kStartUpSeconds = 2.5;
constexpr double kFrame = 1.0 / 60;

// RewardMethod leaves the event from inside its own call, so one subscription pays once.
// RewardSkipped stays subscribed and counts each call, which is why a test also uses it as a
// listener that does not leave.
struct Rewardee : Component {
  int rewards = 0;
  int skips = 0;
  void RewardMethod() {
    MyAdsManager::instance(world())->onRewardedVideoCompleteEvent.Unsubscribe(
        this, &Rewardee::RewardMethod);
    ++rewards;
  }
  void RewardSkipped() { ++skips; }
};

// Builds the gateway and the ad objects but steps no frame, so a test can script loads or change
// the ad type before startUp() sets the facade going.
class MyAdsManagerTest : public AdsFixture {
 protected:
  MyAdsManagerTest() {
    CreateAnalyticsGateway(w());
    CreateAdObjects(w());
  }

  MyAdsManager& facade() { return *MyAdsManager::instance(*world); }
  // The three waits add up to 1.7 s, which leaves 0.8 s for the networks to answer.
  void startUp() { run->stepSeconds(kStartUpSeconds); }
  // Lets a close or a reload come through.
  void settle() { run->stepSeconds(kLatency + 0.35); }
  const std::string& interstitialUnit() { return units().test.interstitial; }
  const std::string& rewardedPlacement() { return facade().altRewardedId; }
  const std::string& altInterstitialPlacement() { return facade().altInterstitalId; }
  // Counts attempts, failed ones included: a load that fails and is retried twice counts 3.
  int loads(const std::string& unit) { return sim().loadCount(unit); }
  std::vector<double> loadTimes(const std::string& unit) {
    std::vector<double> times;
    for (const auto& record : sim().loads())
      if (record.unitId == unit) times.push_back(record.at);
    return times;
  }
  // Watches a rewarded video to its end (or skips it).
  void watchVideo(bool skip = false) {
    // Asking also starts a load when no ad is held, so polling here brings the next video in by
    // itself. An ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(run->runUntil([&] { return facade().IsAltRewardedAvailable(); }, 120));
    GSF_AdsManager::ShowRewardedVideo(*world, 0, "Rewarded");
    ASSERT_NE(overlay(), nullptr);
    if (skip) overlay()->Skip();
    run->stepSeconds(kOnScreen + 0.1);
  }
};

// ---------------------------------------------------------------- start-up

TEST_F(MyAdsManagerTest, StartUpLoadsEveryUnitOnTestIdentifiers) {
  EXPECT_EQ(MyAdsManager::instance(*world), &facade());
  startUp();
  EXPECT_EQ(facade().admobInterstitalId, units().test.interstitial);
  EXPECT_EQ(facade().admobBannerId, units().test.banner);
  EXPECT_EQ(facade().appID, units().test.appId);
  EXPECT_TRUE(facade().IsInterstitialLoaded());
  EXPECT_TRUE(facade().IsOpenAppAdAvailable());
  EXPECT_TRUE(facade().IsAltInterstitialAvailable());
  EXPECT_TRUE(facade().IsAltRewardedAvailable());
  EXPECT_TRUE(networks->secondary.testMode());
  EXPECT_EQ(networks->secondary.gameId(), units().secondary.gameId);
  // The interstitial comes 0.6 s after the network's start, the app-open ad 0.6 s later.
  const auto inter = loadTimes(interstitialUnit());
  const auto open = loadTimes(units().test.appOpen);
  ASSERT_EQ(inter.size(), 1u);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_NEAR(open[0] - inter[0], 0.6, kFrame + 1e-6);
}

// The cases sit on both sides of the limit: 2048 MB still gets the two-gigabyte units, 2049 MB the
// ones above.
struct MemoryCase {
  int megabytes;
  bool above;
};

class MyAdsManagerLiveIds : public MyAdsManagerTest,
                            public ::testing::WithParamInterface<MemoryCase> {};

// The memory size and the ad type are set before the first frame because the facade picks its
// units there: a single step is enough to read them back. Only the interstitial and the banner
// depend on the memory; the rewarded and app-open units are the same in all four cases.
TEST_P(MyAdsManagerLiveIds, LiveUnitsFollowTheDevicesMemory) {
  w().app().systemMemorySize = GetParam().megabytes;
  facade().adType = AdType::LiveAds;
  run->step();
  const PrimaryLiveUnits& live = units().live;
  EXPECT_EQ(facade().admobInterstitalId,
            GetParam().above ? live.interstitialAboveTwoGb : live.interstitialTwoGb);
  EXPECT_EQ(facade().admobBannerId, GetParam().above ? live.bannerAboveTwoGb : live.bannerTwoGb);
  EXPECT_EQ(facade().admobRewardedId, live.rewarded);
  EXPECT_EQ(facade().admobOpenAppAdsId, live.appOpen);
  startUp();
  EXPECT_FALSE(networks->secondary.testMode());
}

INSTANTIATE_TEST_SUITE_P(Memory, MyAdsManagerLiveIds,
                         ::testing::Values(MemoryCase{1024, false}, MemoryCase{2048, false},
                                           MemoryCase{2049, true}, MemoryCase{8192, true}),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores in these names and
                           // wants them unique, as in 2048MB.
                           return std::to_string(info.param.megabytes) + "MB";
                         });

TEST_F(MyAdsManagerTest, ALaterFacadeRemovesItselfAndTheFirstSurvivesSceneLoads) {
  MyAdsManager* first = &facade();
  // The scene brings a second facade. It must be gone afterwards and must not start the networks
  // again, or the count of initialize calls would be 2.
  w().scenes().registerScene("Next", [](World& world) { CreateAdObjects(world); });
  w().scenes().LoadScene("Next");
  startUp();
  EXPECT_EQ(MyAdsManager::instance(*world), first);
  EXPECT_EQ(w().FindObjectsOfType<MyAdsManager>().size(), 1u);
  EXPECT_EQ(networks->primary.initializeCalls(), 1);
}

// ---------------------------------------------------------------- interstitials

TEST_F(MyAdsManagerTest, AdmobPriorityShowsALoadedPrimaryInterstitialAndRequestsNothing) {
  startUp();
  const int before = loads(interstitialUnit());
  facade().ShowInterstitialAds(AdPriority::Admob);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->network, "primary");
  EXPECT_EQ(loads(interstitialUnit()), before);
  EXPECT_TRUE(facade().IsAltInterstitialAvailable());
}

TEST_F(MyAdsManagerTest, AdmobPriorityWithoutAPrimaryAdShowsTheSecondaryAndRequestsInTheSameCall) {
  // Three failures use up the start-up load and its two retries, so the primary holds nothing when
  // the show is asked for.
  sim().scriptLoads(interstitialUnit(), {false, false, false});
  startUp();
  ASSERT_FALSE(facade().IsInterstitialLoaded());
  const int before = loads(interstitialUnit());
  GSF_AdsManager::ShowInterstitial(*world);
  // No frame is stepped since the count was taken, so the request was made inside the call, next
  // to showing the secondary's ad.
  EXPECT_EQ(loads(interstitialUnit()), before + 1);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->network, "secondary");
  EXPECT_EQ(overlay()->unitId, altInterstitialPlacement());
}

TEST_F(MyAdsManagerTest, AltPriorityPrefersTheSecondaryThenThePrimaryThenARequest) {
  startUp();
  ASSERT_TRUE(facade().IsInterstitialLoaded());
  facade().ShowInterstitialAds(AdPriority::Alt);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->network, "secondary");
  run->stepSeconds(kOnScreen + 0.1);

  // The secondary interstitial is not loaded again: the primary comes next.
  EXPECT_FALSE(facade().IsAltInterstitialAvailable());
  facade().ShowInterstitialAds(AdPriority::Alt);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->network, "primary");
  run->stepSeconds(kOnScreen + 0.1);

  // The primary asks for its next ad no sooner than 0.2 s after a close, so the failures must be
  // scripted now, before that request. Four cover the request, its two retries and the one made by
  // the last show.
  sim().scriptLoads(interstitialUnit(), {false, false, false, false});
  settle();
  ASSERT_FALSE(facade().IsInterstitialLoaded());
  const int before = loads(interstitialUnit());
  facade().ShowInterstitialAds(AdPriority::Alt);
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_EQ(loads(interstitialUnit()), before + 1);
}

TEST_F(MyAdsManagerTest, AnUnknownPriorityAsksForNothing) {
  startUp();
  const int before = loads(interstitialUnit());
  // Both networks hold an ad at this point, so the empty screen comes from the priority value and
  // not from a lack of ads.
  facade().ShowInterstitialAds(static_cast<AdPriority>(7));
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_EQ(loads(interstitialUnit()), before);
}

TEST_F(MyAdsManagerTest, FailedInterstitialLoadsAreRetriedTwiceATenthOfASecondLater) {
  // One failure for the first load, two for its retries and one for the request made by hand
  // further down.
  sim().scriptLoads(interstitialUnit(), {false, false, false, false});
  startUp();
  run->stepSeconds(2);
  const auto times = loadTimes(interstitialUnit());
  ASSERT_EQ(times.size(), 3u);
  EXPECT_EQ(facade().interRecheckCounter, 2);
  for (size_t i = 1; i < times.size(); ++i) {
    // The failure answers one latency after the load, the retry 0.1 s after that.
    const double gap = times[i] - times[i - 1];
    EXPECT_GE(gap, kLatency + 0.1 - 1e-6);
    // One frame of slack for the failure's answer and one for the end of the 0.1 s wait.
    EXPECT_LE(gap, kLatency + 0.1 + 2 * kFrame + 1e-6);
  }
  // The counter is never reset: a later failure gets no retry.
  facade().RequestInterstitial();
  run->stepSeconds(1);
  // The 3 loads from before plus this one; a retry would make 5, and one second is long enough for
  // it to appear.
  EXPECT_EQ(loadTimes(interstitialUnit()).size(), 4u);
}

TEST_F(MyAdsManagerTest, CloseListenersHearTheClose0_1sLaterAndTheNextRequestFollows0_2sAfter) {
  startUp();
  std::vector<std::string> order;
  // Notes when it hears the close, then leaves the event from inside the call, so it is told once
  // per subscription.
  struct Lot : Component {
    std::vector<std::string>* order = nullptr;
    double heardAt = -1;
    void onInterstitialAdsClose() {
      heardAt = world().time().unscaledTime;
      order->push_back("lot");
      MyAdsManager::instance(world())->onInterstitialAdCloseEvent.Unsubscribe(
          this, &Lot::onInterstitialAdsClose);
    }
  };
  auto* lot = w().CreateObject("lot")->AddComponent<Lot>();
  lot->order = &order;
  // Only handed to LinkPuzzleSession as a component. Its order stays null, since this test does
  // not subscribe its handler.
  auto* controller = w().CreateObject("puzzle")->AddComponent<Lot>();
  LinkPuzzleSession(w(), *controller, [&] { order.push_back("adaptive banner"); });
  facade().onInterstitialAdCloseEvent.Subscribe(lot, &Lot::onInterstitialAdsClose);

  GSF_AdsManager::ShowInterstitial(*world);
  ASSERT_NE(overlay(), nullptr);
  run->stepSeconds(0.3);
  // Taken before the close, so that runUntil stops at the very first new request.
  const int before = loads(interstitialUnit());
  const double closedAt = now();
  overlay()->Close();
  run->runUntil([&] { return loads(interstitialUnit()) > before; }, 60);
  const double requestAt = loadTimes(interstitialUnit()).back();

  EXPECT_EQ(order, (std::vector<std::string>{"adaptive banner", "lot"}));
  EXPECT_TRUE(log.contains("HandleOnInterstitialClosed"));
  // The close reaches the facade on the next frame; then the two waits of 0.1 s.
  EXPECT_GE(lot->heardAt - closedAt, 0.1 - 1e-6);
  EXPECT_LE(lot->heardAt - closedAt, 0.1 + 2 * kFrame + 1e-6);
  EXPECT_GE(requestAt - closedAt, 0.2 - 1e-6);
  // 0.2 s and three frames, 0.25 s in all: one frame for the close to arrive and one for the end
  // of each wait.
  EXPECT_LE(requestAt - closedAt, 0.2 + 3 * kFrame + 1e-6);
  EXPECT_GE(requestAt - lot->heardAt, 0.1 - 1e-6);
  // An empty event means that neither the lot nor the session link has left a listener behind.
  EXPECT_TRUE(facade().onInterstitialAdCloseEvent.size() == 0);
}

TEST_F(MyAdsManagerTest, TheSecondaryInterstitialRaisesNoCloseNotification) {
  startUp();
  struct Counter : Component {
    int heard = 0;
    void Heard() { ++heard; }
  };
  auto* counter = w().CreateObject("counter")->AddComponent<Counter>();
  facade().onInterstitialAdCloseEvent.Subscribe(counter, &Counter::Heard);
  facade().ShowInterstitialAds(AdPriority::Alt);
  ASSERT_NE(overlay(), nullptr);
  ASSERT_EQ(overlay()->network, "secondary");
  // Half a second past the ad's time on screen is well over the 0.1 s a close notice takes, so a
  // notice would have been counted.
  run->stepSeconds(kOnScreen + 0.5);
  EXPECT_EQ(counter->heard, 0);
}

// ---------------------------------------------------------------- banner

TEST_F(MyAdsManagerTest, TheBottomBannerShowsOnceLoadedHidesAndIsReplacedNotStacked) {
  startUp();
  GSF_AdsManager::ShowBanner(*world);
  ASSERT_TRUE(facade().admobBannerView);
  EXPECT_EQ(facade().admobBannerView->size(), AdSize::Banner());
  EXPECT_EQ(facade().admobBannerView->position(), AdPosition::Bottom);
  EXPECT_EQ(facade().admobBannerView->unitId(), units().test.banner);
  settle();
  EXPECT_EQ(networks->primary.visibleBanners().size(), 1u);
  GSF_AdsManager::HideBanner(*world);
  EXPECT_TRUE(networks->primary.visibleBanners().empty());
  facade().ShowAdmobBanner();
  EXPECT_EQ(networks->primary.visibleBanners().size(), 1u);

  GSF_AdsManager::ShowBanner(*world);
  settle();
  // One live banner after two requests: the first view is gone, not just hidden behind the second.
  EXPECT_EQ(networks->primary.liveBanners().size(), 1u);
  EXPECT_EQ(networks->primary.visibleBanners().size(), 1u);
}

TEST_F(MyAdsManagerTest, FailedBannersAreRetriedTwiceAtTheFacadesPosition) {
  startUp();
  // Set to differ from the position asked for below: the retries read this field, so the last view
  // sits at Top and not at Bottom.
  facade().bannerPosition = AdPosition::Top;
  sim().scriptLoads(units().test.banner, {false, false, false, false});
  facade().RequestAndShowAdmobBanner(AdPosition::Bottom);
  run->stepSeconds(1);
  EXPECT_EQ(loads(units().test.banner), 3);
  EXPECT_EQ(facade().bannerRecheckCounter, 2);
  EXPECT_EQ(facade().admobBannerView->position(), AdPosition::Top);
  EXPECT_FALSE(facade().admobBannerView->isLoaded());
}

// ---------------------------------------------------------------- app-open ad

TEST_F(MyAdsManagerTest, AnAppOpenAdThatFailsToPresentIsReloadedAtMostThreeTimes) {
  startUp();
  const std::string& unit = units().test.appOpen;
  sim().failNextShows(unit, 10);
  for (int attempt = 0; attempt < 6; ++attempt) {
    facade().ShowOpenAppAdIfAvailable();
    settle();
  }
  // Attempts 1 to 3 each fail and bring a reload, 4 fails without one, and 5 and 6 have no ad to
  // show: the start-up load plus 3.
  EXPECT_EQ(loads(unit), 1 + 3);
  EXPECT_EQ(facade().appOpenAdLoadCount, 3);
  EXPECT_FALSE(facade().IsOpenAppAdAvailable());
}

TEST_F(MyAdsManagerTest, AShownAppOpenAdIsDroppedWhenDismissed) {
  startUp();
  facade().ShowOpenAppAdIfAvailable();
  run->step();
  EXPECT_TRUE(facade().isShowingAd);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->kind, AdKind::AppOpen);
  // While one is up, another call shows nothing.
  facade().ShowOpenAppAdIfAvailable();
  run->stepSeconds(kOnScreen + 0.1);
  EXPECT_FALSE(facade().isShowingAd);
  EXPECT_FALSE(facade().IsOpenAppAdAvailable());
  // A dismissed ad is not replaced by itself: the count is still the one from start-up.
  EXPECT_EQ(loads(units().test.appOpen), 1);
}

// ---------------------------------------------------------------- rewarded videos

TEST_F(MyAdsManagerTest, ANoFillAskedForAgainAndAgainIsLoggedOncePerStreak) {
  const int kAsks = 20;
  // Twice as many failures as asks, so the no-fill streak outlasts the 20 asks, 10 s in all, and
  // ends in the polling further down.
  sim().scriptLoads(rewardedPlacement(), std::vector<bool>(2 * kAsks, false));
  startUp();
  // An offer looks every half second, as the lot's button does.
  for (int i = 0; i < kAsks; ++i) {
    EXPECT_FALSE(facade().IsAltRewardedAvailable());
    run->stepSeconds(0.5);
  }
  auto failures = [&] {
    int n = 0;
    // The line logged at the end of a streak holds the same text, so the count goes from 1 to 2
    // there. Each matching line adds one.
    for (const auto& line : log.lines())
      n += line.text.find("secondary placement " + rewardedPlacement() + " failed to load") !=
           std::string::npos;
    return n;
  };
  // Guards the next check: a single failure line means something only if many loads really failed.
  EXPECT_GT(loads(rewardedPlacement()), 10);
  EXPECT_EQ(failures(), 1);
  // The network fills again: the streak's count, then the load.
  ASSERT_TRUE(run->runUntil([&] { return facade().IsAltRewardedAvailable(); }, 6000));
  EXPECT_EQ(failures(), 2);
  EXPECT_TRUE(log.contains("more times)"));
  EXPECT_TRUE(log.contains("secondary placement loaded: " + rewardedPlacement()));
}

TEST_F(MyAdsManagerTest, RewardedVideosAreAvailableOnlyWithALoadedAd) {
  sim().scriptLoads(rewardedPlacement(), {false});
  startUp();
  // The first load found no fill: nothing to offer, and asking loads again.
  EXPECT_FALSE(facade().IsAltRewardedAvailable());
  // The question itself started this load. The second question finds it under way and starts no
  // other, so the count is 2: the start-up load and this one.
  EXPECT_TRUE(networks->secondary.IsLoading(rewardedPlacement()));
  EXPECT_FALSE(facade().IsAltRewardedAvailable());
  EXPECT_EQ(loads(rewardedPlacement()), 2);
  settle();
  EXPECT_TRUE(facade().IsAltRewardedAvailable());

  // The interstitial placement likewise answers whether it holds an ad, not
  // whether it is configured.
  EXPECT_TRUE(facade().IsAltInterstitialAvailable());
  // Showing spends the ad in the same call, with no frame stepped, while the placement's name
  // stays set.
  facade().ShowAltInterstitial();
  EXPECT_FALSE(facade().IsAltInterstitialAvailable());
  EXPECT_FALSE(facade().altInterstitalId.empty());
}

TEST_F(MyAdsManagerTest, AWatchedVideoRewardsOnceAndAListenerThatStaysIsCalledAgain) {
  startUp();
  auto* offer = w().CreateObject("offer")->AddComponent<Rewardee>();
  auto* greedy = w().CreateObject("greedy")->AddComponent<Rewardee>();
  // offer comes first and leaves while the event is being raised; greedy, after it, must still be
  // called.
  facade().onRewardedVideoCompleteEvent.Subscribe(offer, &Rewardee::RewardMethod);
  facade().onRewardedVideoCompleteEvent.Subscribe(greedy, &Rewardee::RewardSkipped);
  watchVideo();
  EXPECT_EQ(offer->rewards, 1);
  EXPECT_EQ(greedy->skips, 1);
  watchVideo();
  EXPECT_EQ(offer->rewards, 1);
  EXPECT_EQ(greedy->skips, 2);
}

TEST_F(MyAdsManagerTest, ASkippedVideoGrantsNothingRaisesTheSkipAndReloads) {
  startUp();
  auto* offer = w().CreateObject("offer")->AddComponent<Rewardee>();
  facade().onRewardedVideoCompleteEvent.Subscribe(offer, &Rewardee::RewardMethod);
  facade().onRewardedVideoSkippedEvent.Subscribe(offer, &Rewardee::RewardSkipped);
  const int before = loads(rewardedPlacement());
  watchVideo(true);
  EXPECT_EQ(offer->rewards, 0);
  EXPECT_EQ(offer->skips, 1);
  // The skipped ad is spent, so exactly one reload follows, and it has come through by the time
  // watchVideo returns.
  EXPECT_EQ(loads(rewardedPlacement()), before + 1);
  EXPECT_TRUE(facade().IsAltRewardedAvailable());
  EXPECT_EQ(facade().onRewardedVideoCompleteEvent.size(), 1u);
}

TEST_F(MyAdsManagerTest, AVideoThatFailsOnScreenGrantsNothingAndReloads) {
  startUp();
  auto* offer = w().CreateObject("offer")->AddComponent<Rewardee>();
  facade().onRewardedVideoCompleteEvent.Subscribe(offer, &Rewardee::RewardMethod);
  facade().onRewardedVideoSkippedEvent.Subscribe(offer, &Rewardee::RewardSkipped);
  const int before = loads(rewardedPlacement());
  // Even with Admob priority the video comes from the secondary, since the primary's rewarded
  // calls do nothing.
  facade().ShowRewardedVideo(AdPriority::Admob);
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->network, "secondary");
  overlay()->Fail();
  settle();
  EXPECT_EQ(offer->rewards + offer->skips, 0);
  EXPECT_EQ(loads(rewardedPlacement()), before + 1);
}

TEST_F(MyAdsManagerTest, TheThirdAndFifthVideosOfTheProcessAreReported) {
  startUp();
  for (int video = 1; video <= 6; ++video) {
    watchVideo();
    // 0.7 s lets an event's 0.6 s delay run out before the next video. The sixth video shows that
    // nothing more is reported after the fifth.
    run->stepSeconds(0.7);
  }
  EXPECT_EQ(GameManager::Instance(*world).videoShowCount, 6);
  std::vector<std::string> seen;
  for (const auto& e : AnalyticsService::of(w()).loggedEvents())
    seen.push_back(e.name + "|" + e.parameter + "|" + e.value);
  EXPECT_EQ(seen, (std::vector<std::string>{"video_shown_three|video_shown_three|video_count 3",
                                            "video_shown_five|video_shown_five|video_count 5"}));
}

TEST_F(MyAdsManagerTest, TheDoNothingPrimaryRewardedVideo) {
  startUp();
  facade().RequestAdmobRewardedVideo();
  facade().ShowAdmobRewardedVideo();
  EXPECT_FALSE(facade().IsAdmobRewardedVideoLoaded());
  EXPECT_EQ(overlay(), nullptr);
  // Both placements hold an ad here. IsAltAdReady still says no to the interstitial one, which has
  // its own question below.
  EXPECT_TRUE(facade().IsAltAdReady(rewardedPlacement()));
  EXPECT_FALSE(facade().IsAltAdReady(altInterstitialPlacement()));
  EXPECT_TRUE(facade().IsAltInterstitialAdReady(altInterstitialPlacement()));
}

// ---------------------------------------------------------------- without a facade

TEST(GsfAdsManagerWithoutFacade, RequestsAreLoggedNotCrashed) {
  testing_support::LogCapture log;
  World world;
  GSF_AdsManager::ShowInterstitial(world);
  GSF_AdsManager::ShowBanner(world);
  GSF_AdsManager::HideBanner(world);
  GSF_AdsManager::ShowRewardedVideo(world, 1, "Rewarded");
  EXPECT_EQ(log.count(LogLevel::Error), 2);
  EXPECT_EQ(MyAdsManager::instance(world), nullptr);
}

TEST(MyAdsManagerEmptyUnits, SdkErrorsAreLoggedAndGoNoFurther) {
  testing_support::LogCapture log;
  World world;
  ConfigureAdNetworks(world, ads_testing::QuickConfig());
  HeadlessRunner run(world);
  auto* facade = CreateAdObjects(world)->GetComponent<MyAdsManager>();
  run.stepSeconds(kStartUpSeconds);
  // The facade fills in its unit names as it starts, so the name is cleared after the start-up;
  // earlier it would be overwritten.
  facade->admobBannerId.clear();
  facade->RequestAndShowAdmobBanner(AdPosition::Bottom);
  // The error stays inside the facade: the call returns normally, and the log line names the
  // method that failed.
  EXPECT_TRUE(log.contains(LogLevel::Error, "RequestAndShowAdmobBanner"));
}

}  // namespace
