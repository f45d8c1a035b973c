#pragma once
// The ad facade: every ad the game asks for goes through this one component,
// which lives for the whole process and speaks to both networks. The primary
// network serves banners, interstitials and app-open ads; the secondary
// network serves interstitial and rewarded-video placements. Game code is told
// of watched videos and closed interstitials through the notifications.
#include <memory>
#include <string>

#include "ads/ad_enums.h"
#include "ads/notification_list.h"
#include "ads/repeated_failure_log.h"
#include "platform/ads_sim/primary_ad_network.h"
#include "platform/ads_sim/secondary_ad_network.h"
#include "platform/component.h"
#include "platform/sequence.h"

namespace platform {
struct AdNetworks;
}  // namespace platform

class MyAdsManager : public platform::Component {
 public:
  // Placements the facade starts with.
  static constexpr const char* kDefaultAltInterstitialPlacement = "video";
  static constexpr const char* kDefaultAltRewardedPlacement = "rewardedVideo";
  // Devices with more memory than this get the "above 2 GB" units, megabytes.
  static constexpr int kTwoGbMemoryMegabytes = 2048;
  // Retries after load failures, per process.
  static constexpr int kMaxBannerRetries = 2;
  static constexpr int kMaxInterstitialRetries = 2;
  static constexpr int kMaxAppOpenReloads = 3;
  // Wait before a retry and between the close steps, seconds of real time.
  static constexpr float kDelaySeconds = 0.1f;
  // Waits after the primary network's start-up, seconds of game time.
  static constexpr float kAfterInitSeconds = 0.6f;
  // Wait before the networks are started, seconds of game time.
  static constexpr float kInitializeDelaySeconds = 0.5f;

  using actionRewardedCompleted = NotificationList;
  using actionInterstitialAdClose = NotificationList;

  // The one facade of the world, or null.
  static MyAdsManager* instance(const platform::World& world);

  AdType adType = AdType::TestAds;
  AdPriority adPriority = AdPriority::Admob;
  platform::AdPosition bannerPosition = platform::AdPosition::Bottom;
  std::string appID;
  std::string twoGbAdmobBannerId;
  std::string twoGbadmobInterstitalId;
  std::string aboveTwoGbadmobBannerId;
  std::string aboveTwoGbadmobInterstitalId;
  std::string admobBannerId;
  std::string admobInterstitalId;
  std::string admobRewardedId;
  std::string admobOpenAppAdsId;
  std::string altId;
  std::string altInterstitalId = kDefaultAltInterstitialPlacement;
  std::string altRewardedId = kDefaultAltRewardedPlacement;
  std::shared_ptr<platform::FullScreenAd> admobInterstitial;
  std::shared_ptr<platform::BannerView> admobBannerView;
  std::shared_ptr<platform::FullScreenAd> admobOpenAppAd;
  bool isShowingAd = false;
  int bannerRecheckCounter = 0;
  int interRecheckCounter = 0;
  int appOpenAdLoadCount = 0;
  platform::WaitForSecondsRealtime delay{kDelaySeconds};
  actionRewardedCompleted onRewardedVideoCompleteEvent;
  actionRewardedCompleted onRewardedVideoSkippedEvent;
  actionInterstitialAdClose onInterstitialAdCloseEvent;

  // --- life cycle ---
  void Awake() override;
  void Start() override;
  const platform::NamedOperations* operations() const override;

  // --- start-up ---
  void SetAdIds();
  void InitializeAltAds();
  void InitializeAds();

  // --- interstitials ---
  void ShowInterstitialAds(AdPriority priority);
  bool IsInterstitialLoaded() const;
  void RequestInterstitial();
  void RequestAdmobInterstitial();
  void ShowAdmobInterstitial();
  void ShowAltInterstitial();
  void loadAltInterstitial();
  bool IsAltInterstitialAvailable() const;
  bool IsAltInterstitialAdReady(const std::string& id) const;

  // --- banner ---
  void RequestAndShowAdmobBanner(platform::AdPosition position);
  void HideAdmobBanner();
  void ShowAdmobBanner();

  // --- rewarded videos ---
  bool IsAltRewardedAvailable();
  bool IsAltAdReady(const std::string& id) const;
  void ShowRewardedVideo(AdPriority priority);
  void ShowAltRewardedVideo();
  void loadAltRewardedVideo();
  // The secondary network's report that a show has ended.
  void OnAltAdsShowComplete(const std::string& placementId, platform::ShowCompletionState state);
  // The primary network's rewarded video is not used: these do nothing.
  void RequestAdmobRewardedVideo() {}
  void ShowAdmobRewardedVideo() {}
  bool IsAdmobRewardedVideoLoaded() const { return false; }

  // --- app-open ad ---
  bool IsOpenAppAdAvailable() const { return admobOpenAppAd != nullptr; }
  void LoadOpenAppAd();
  void ShowOpenAppAdIfAvailable();

 private:
  platform::AdNetworks& networks() const;
  platform::Sequence AfterPrimaryInitialized();
  platform::Sequence RetryInterstitial();
  platform::Sequence AfterInterstitialClosed();
  void HandleOnInterstitialClosed();
  void HandleBannerFailedToLoad();
  void HandleAppOpenFailedToPresent();
  platform::SecondaryLoadListener altLoadListener();
  platform::SecondaryShowListener altShowListener();
  void countRewardedVideo();

  // Shared with the load listeners, which may outlive the manager.
  std::shared_ptr<RepeatedFailureLog> altLoadFailures_ = std::make_shared<RepeatedFailureLog>();
};
