/*
 * Runs the game's ads over two networks: the primary one serves interstitials, the banner and the
 * app-open ad, the secondary one serves rewarded videos and stands in for interstitials. The first
 * facade registers in Awake, picks its ad unit ids in Start and initialises both networks after a
 * delay; the ids must be set before that, since each load uses them. Ads are loaded ahead, and the
 * networks' callbacks drive retries, reloads and the events the game listens to. Callbacks that
 * touch the facade are wrapped in Guarded.
 */
#include "ads/my_ads_manager.h"

#include "ads/ad_call_guards.h"
#include "ads/ad_unit_config.h"
#include "ads/analytics/analytics_events.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/puzzle_session_link.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/log.h"
#include "platform/world.h"
#include "progress/game_manager.h"

namespace {
constexpr const char* kInitializeAltAds = "InitializeAltAds";
constexpr const char* kHandleOnInterstitialClosed = "HandleOnInterstitialClosed";
// The rewarded-video counts of the process that are reported to analytics.
constexpr int kThirdVideo = 3;
constexpr int kFifthVideo = 5;
}  // namespace

MyAdsManager* MyAdsManager::instance(const platform::World& world) {
  return world.registered<MyAdsManager>();
}

platform::AdNetworks& MyAdsManager::networks() const {
  return platform::AdNetworksOf(world());
}

// ---------------------------------------------------------------- life cycle

void MyAdsManager::Awake() {
  if (MyAdsManager* first = instance(world()); first && first != this) {
    // The first facade stays in charge; this one goes at once.
    world().Destroy(&gameObject());
    // Returning here keeps the duplicate from replacing the first facade in the registration,
    // which Start checks before it does anything.
    return;
  }
  world().registerInstance(this);
  world().DontDestroyOnLoad(&gameObject());
}

void MyAdsManager::Start() {
  // A removed duplicate still sees its first frame; it must not start anything.
  if (instance(world()) != this) return;
  // The ids come first, because the delayed initialisation leads to loads that read them.
  SetAdIds();
  Invoke(kInitializeAltAds, kInitializeDelaySeconds);
}

// Invoke is given only a name, and this table ties the name to the method to run. The table is
// static, so it is built once and the returned pointer stays valid.
const platform::NamedOperations* MyAdsManager::operations() const {
  static const auto table = platform::NamedOperations::of<MyAdsManager>({
      {kInitializeAltAds, &MyAdsManager::InitializeAltAds},
  });
  return &table;
}

// ---------------------------------------------------------------- start-up

void MyAdsManager::SetAdIds() {
  // Live mode chooses only the interstitial and banner ids by device memory and leaves the other
  // ids as they are. The comparison is strict, so a device with exactly kTwoGbMemoryMegabytes gets
  // the twoGb ids. Otherwise the ids set below are all replaced by test units.
  if (adType == AdType::LiveAds) {
    const bool aboveTwoGb = world().app().systemMemorySize > kTwoGbMemoryMegabytes;
    admobInterstitalId = aboveTwoGb ? aboveTwoGbadmobInterstitalId : twoGbadmobInterstitalId;
    admobBannerId = aboveTwoGb ? aboveTwoGbadmobBannerId : twoGbAdmobBannerId;
    return;
  }
  const PrimaryTestUnits& test = AdUnits(world()).test;
  appID = test.appId;
  admobInterstitalId = test.interstitial;
  admobBannerId = test.banner;
  admobRewardedId = test.rewarded;
  admobOpenAppAdsId = test.appOpen;
}

void MyAdsManager::InitializeAltAds() {
  InitializeAds();
}

// Starts both networks without waiting for one before the other. The primary's answer begins a
// timed sequence of loads, while the secondary's loads its interstitial and rewarded placements at
// once.
void MyAdsManager::InitializeAds() {
  platform::AdNetworks& n = networks();
  CatchAdErrors("primary ad network initialisation", [&] {
    n.primary.Initialize(Guarded(this, [](MyAdsManager& m, const platform::InitializationStatus&) {
      m.StartCoroutine(m.AfterPrimaryInitialized());
    }));
  });
  platform::SecondaryInitListener listener;
  listener.OnInitializationComplete = Guarded(this, [](MyAdsManager& m) {
    m.loadAltInterstitial();
    m.loadAltRewardedVideo();
  });
  // A failed start is only logged; the secondary network then serves nothing.
  listener.OnInitializationFailed = [](const std::string& error, const std::string& message) {
    platform::Debug::Log("secondary ad network failed to initialise: " + error + " " + message);
  };
  n.secondary.Initialize(altId, adType == AdType::TestAds, std::move(listener));
}

// Spreads the first loads out: the interstitial is requested one kAfterInitSeconds after the
// primary network's answer, the app-open ad two after it.
platform::Sequence MyAdsManager::AfterPrimaryInitialized() {
  co_await platform::WaitForSeconds{kAfterInitSeconds};
  RequestInterstitial();
  co_await platform::WaitForSeconds{kAfterInitSeconds};
  LoadOpenAppAd();
}

// ---------------------------------------------------------------- interstitials

bool MyAdsManager::IsInterstitialLoaded() const {
  return admobInterstitial && admobInterstitial->IsLoaded();
}

void MyAdsManager::RequestInterstitial() {
  RequestAdmobInterstitial();
}

// Each request makes a new ad object, with its handlers attached before LoadAd so that no answer
// is missed. A failed load leads to RetryInterstitial, a closed ad to AfterInterstitialClosed, and
// both come back here.
void MyAdsManager::RequestAdmobInterstitial() {
  CatchAdErrors("RequestAdmobInterstitial", [&] {
    auto ad = networks().primary.CreateInterstitial(admobInterstitalId);
    ad->OnAdLoaded = [] { platform::Debug::Log("primary interstitial loaded"); };
    ad->OnAdFailedToLoad = Guarded(this, [](MyAdsManager& m, const platform::AdError& error) {
      platform::Debug::Log("primary interstitial failed to load: " + error.message);
      m.StartCoroutine(m.RetryInterstitial());
    });
    ad->OnAdClosed = Guarded(this, [](MyAdsManager& m) { m.HandleOnInterstitialClosed(); });
    // The old object is released unless it is on screen (its close is still to come).
    if (admobInterstitial && !admobInterstitial->isShowing()) admobInterstitial->Destroy();
    // From here IsInterstitialLoaded asks the new object, so until that one has loaded,
    // ShowInterstitialAds treats the primary network as having nothing to show.
    admobInterstitial = ad;
    ad->LoadAd(platform::AdRequest{});
  });
}

// Each retry spends one of kMaxInterstitialRetries, and a successful load gives none back.
// Requests made after a close or by a show call do not count against the limit.
platform::Sequence MyAdsManager::RetryInterstitial() {
  co_await delay;
  if (interRecheckCounter < kMaxInterstitialRetries) {
    RequestInterstitial();
    ++interRecheckCounter;
  }
}

void MyAdsManager::HandleOnInterstitialClosed() {
  StartCoroutine(AfterInterstitialClosed());
}

// Runs in a fixed order after a close: one delay, then the linked session's banner and the close
// event, then a second delay and the request for the next interstitial. Without a linked session
// only the banner step is left out.
platform::Sequence MyAdsManager::AfterInterstitialClosed() {
  co_await delay;
  if (const PuzzleSessionLink* session = LinkedPuzzleSession(world())) {
    platform::Debug::Log(kHandleOnInterstitialClosed);
    // The callable is copied to a local first, so it stays alive while it runs even if the call
    // changes or ends the session link.
    auto showAdaptiveBanner = session->showAdaptiveBanner;
    showAdaptiveBanner();
  }
  if (onInterstitialAdCloseEvent.HasListeners()) onInterstitialAdCloseEvent.Invoke();
  co_await delay;
  RequestAdmobInterstitial();
}

// Shows an ad only if one is already loaded. Otherwise the call just starts a load, and that ad
// waits for a later call, as the load handler does not show it.
void MyAdsManager::ShowAdmobInterstitial() {
  if (IsInterstitialLoaded()) {
    admobInterstitial->Show();
  } else {
    RequestAdmobInterstitial();
  }
}

// The priority names the network tried first, and the other is the fallback. With Admob first and
// nothing loaded, the secondary is asked to show and the primary loads for next time. With Alt
// first and nothing loaded, ShowAdmobInterstitial shows the primary's ad or, failing that,
// requests one.
void MyAdsManager::ShowInterstitialAds(AdPriority priority) {
  switch (priority) {
    case AdPriority::Admob:
      if (IsInterstitialLoaded()) {
        ShowAdmobInterstitial();
      } else {
        ShowAltInterstitial();
        RequestAdmobInterstitial();
      }
      return;
    case AdPriority::Alt:
      if (IsAltInterstitialAvailable()) {
        ShowAltInterstitial();
      } else {
        ShowAdmobInterstitial();
      }
      return;
  }
  // Any other value asks for nothing.
}

void MyAdsManager::ShowAltInterstitial() {
  networks().secondary.Show(altInterstitalId, altShowListener());
}

void MyAdsManager::loadAltInterstitial() {
  networks().secondary.Load(altInterstitalId, altLoadListener());
}

bool MyAdsManager::IsAltInterstitialAvailable() const {
  return networks().secondary.IsLoaded(altInterstitalId);
}

// Compares the id only and does not ask the network; IsAltInterstitialAvailable tells whether an
// ad is loaded.
bool MyAdsManager::IsAltInterstitialAdReady(const std::string& id) const {
  return id == altInterstitalId;
}

// ---------------------------------------------------------------- banner

void MyAdsManager::RequestAndShowAdmobBanner(platform::AdPosition position) {
  CatchAdErrors("RequestAndShowAdmobBanner", [&] {
    auto banner =
        networks().primary.CreateBanner(admobBannerId, platform::AdSize::Banner(), position);
    // The network displays the banner once it has loaded.
    banner->OnBannerAdLoaded = [] { platform::Debug::Log("primary banner loaded"); };
    banner->OnBannerAdLoadFailed = Guarded(this, [](MyAdsManager& m, const platform::AdError& e) {
      platform::Debug::Log("primary banner failed to load: " + e.message);
      m.HandleBannerFailedToLoad();
    });
    // A replaced banner is released first, so that only the newest is ever on screen.
    if (admobBannerView) admobBannerView->Destroy();
    admobBannerView = banner;
    banner->LoadAd(platform::AdRequest{});
  });
}

void MyAdsManager::HandleBannerFailedToLoad() {
  if (bannerRecheckCounter < kMaxBannerRetries) {
    RequestAndShowAdmobBanner(bannerPosition);
    ++bannerRecheckCounter;
  }
}

// Hiding keeps the banner object, so ShowAdmobBanner can bring it back without a new load. Before
// the first request both do nothing.
void MyAdsManager::HideAdmobBanner() {
  if (admobBannerView) admobBannerView->Hide();
}

void MyAdsManager::ShowAdmobBanner() {
  if (admobBannerView) admobBannerView->Show();
}

// ---------------------------------------------------------------- rewarded videos

bool MyAdsManager::IsAltRewardedAvailable() {
  platform::SecondaryAdNetwork& secondary = networks().secondary;
  if (secondary.IsLoaded(altRewardedId)) return true;
  // Nothing loaded and nothing on the way (a load that found no fill): ask
  // again, so that offers come back once the network has an ad.
  if (secondary.isInitialized() && !secondary.IsLoading(altRewardedId)) loadAltRewardedVideo();
  return false;
}

bool MyAdsManager::IsAltAdReady(const std::string& id) const {
  return id == altRewardedId;
}

// The priority is ignored, as rewarded videos come from the secondary network alone.
void MyAdsManager::ShowRewardedVideo(AdPriority) {
  ShowAltRewardedVideo();
}

void MyAdsManager::ShowAltRewardedVideo() {
  networks().secondary.Show(altRewardedId, altShowListener());
  countRewardedVideo();
}

// Counts requests to show, not videos watched to the end, since it runs right after Show. The
// counter lives in GameManager, and the exact comparisons report only the third and the fifth: at
// 3 the event "video_shown_three" carries "video_count 3".
void MyAdsManager::countRewardedVideo() {
  const int count = ++GameManager::Instance(world()).videoShowCount;
  if (count == kThirdVideo) {
    FirebaseAnalytics::Event(world(), analytics_events::kVideoShownThree,
                             analytics_events::kVideoShownThree,
                             analytics_events::VideoCountValue(count));
  } else if (count == kFifthVideo) {
    FirebaseAnalytics::Event(world(), analytics_events::kVideoShownFive,
                             analytics_events::kVideoShownFive,
                             analytics_events::VideoCountValue(count));
  }
}

void MyAdsManager::loadAltRewardedVideo() {
  networks().secondary.Load(altRewardedId, altLoadListener());
}

// Tells the game how a rewarded video ended: Completed and Skipped each raise their own event, and
// any other state raises none. The event comes before the reload, so listeners run while the next
// video is not yet requested.
void MyAdsManager::OnAltAdsShowComplete(const std::string& placementId,
                                        platform::ShowCompletionState state) {
  // Interstitial placements raise nothing and are not loaded again.
  if (placementId != altRewardedId) return;
  if (state == platform::ShowCompletionState::Completed) {
    if (onRewardedVideoCompleteEvent.HasListeners()) onRewardedVideoCompleteEvent.Invoke();
  } else if (state == platform::ShowCompletionState::Skipped) {
    if (onRewardedVideoSkippedEvent.HasListeners()) onRewardedVideoSkippedEvent.Invoke();
  }
  // Whatever the outcome, the placement is ready for the next offer.
  loadAltRewardedVideo();
}

// These handlers capture altLoadFailures_ instead of the facade, so they use none of its members
// when an answer comes. Successes and failures are both passed on with their placement id, which
// lets one listener serve the interstitial and the rewarded placement.
platform::SecondaryLoadListener MyAdsManager::altLoadListener() {
  platform::SecondaryLoadListener listener;
  listener.OnAdLoaded = [failures = altLoadFailures_](const std::string& placementId) {
    failures->succeeded(placementId);
    platform::Debug::Log("secondary placement loaded: " + placementId);
  };
  listener.OnAdFailedToLoad = [failures = altLoadFailures_](const std::string& placementId,
                                                            const std::string& error,
                                                            const std::string& message) {
    failures->failed(placementId, "secondary placement " + placementId +
                                      " failed to load: " + error + " " + message);
  };
  return listener;
}

// Shared by interstitial and rewarded shows, so the handlers tell them apart by placement id.
// Either ending of a rewarded show, failure or completion, leads to a new load, but only
// completion can raise the game's events.
platform::SecondaryShowListener MyAdsManager::altShowListener() {
  platform::SecondaryShowListener listener;
  listener.OnShowFailure = Guarded(this, [](MyAdsManager& m, const std::string& placementId,
                                            const std::string& error, const std::string& message) {
    platform::Debug::Log("secondary placement " + placementId + " failed to show: " + error + " " +
                         message);
    // A rewarded show that could not start has ended too: load for the next offer.
    if (placementId == m.altRewardedId) m.loadAltRewardedVideo();
  });
  listener.OnShowStart = [](const std::string& placementId) {
    platform::Debug::Log("secondary placement showing: " + placementId);
  };
  listener.OnShowComplete = Guarded(this, [](MyAdsManager& m, const std::string& placementId,
                                             platform::ShowCompletionState state) {
    m.OnAltAdsShowComplete(placementId, state);
  });
  return listener;
}

// ---------------------------------------------------------------- app-open ad

void MyAdsManager::LoadOpenAppAd() {
  CatchAdErrors("LoadOpenAppAd", [&] {
    networks().primary.LoadAppOpenAd(
        admobOpenAppAdsId, platform::AdOrientation::Portrait, platform::AdRequest{},
        Guarded(this, [](MyAdsManager& m, std::shared_ptr<platform::FullScreenAd> ad,
                         std::optional<platform::AdError> error) {
          if (!ad) {
            platform::Debug::Log("app open ad failed to load: " + (error ? error->message : ""));
            return;
          }
          m.admobOpenAppAd = std::move(ad);
        }));
  });
}

void MyAdsManager::ShowOpenAppAdIfAvailable() {
  // Nothing loaded or an ad already open makes the call do nothing, and no load is started.
  if (!admobOpenAppAd || isShowingAd) return;
  platform::FullScreenAd& ad = *admobOpenAppAd;
  ad.OnAdClosed = Guarded(this, [](MyAdsManager& m) {
    // An app-open ad is used once: dropping it makes later calls do nothing until another load
    // delivers a new one.
    m.admobOpenAppAd = nullptr;
    m.isShowingAd = false;
  });
  ad.OnAdFailedToShow = Guarded(this, [](MyAdsManager& m, const platform::AdError& error) {
    platform::Debug::Log("app open ad failed to present: " + error.message);
    m.HandleAppOpenFailedToPresent();
  });
  // The flag follows the network's report that the ad has opened, not the call to Show, so a
  // failed presentation never sets it.
  ad.OnAdOpened = Guarded(this, [](MyAdsManager& m) { m.isShowingAd = true; });
  ad.OnAdImpressionRecorded = [] {};
  ad.OnAdPaid = [](const platform::AdValue&) {};
  ad.Show();
}

// Drops the ad that could not be presented, then loads a replacement at most kMaxAppOpenReloads
// times. The new ad is not shown at once but waits for the next ShowOpenAppAdIfAvailable.
void MyAdsManager::HandleAppOpenFailedToPresent() {
  admobOpenAppAd = nullptr;
  if (appOpenAdLoadCount < kMaxAppOpenReloads) {
    LoadOpenAppAd();
    ++appOpenAdLoadCount;
  }
}
