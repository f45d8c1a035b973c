#pragma once
// Drives the primary network with price floors on its own: each format has a
// High, a Medium and a Default (no floor) unit; a request starts at High and
// every load failure falls through to the next lower unit; a show takes the
// highest unit that has loaded. It also owns the full app-open behaviour: the
// first app-open ad of the process shows as soon as it loads, later ones when
// the app returns to the foreground, with a 4-hour expiry and a 0.5 s guard
// after any other full-screen ad of this component, each one as the game's
// pacing allows (ads/ad_pacing.h).
#include <memory>
#include <optional>
#include <string>

#include "platform/ads_sim/primary_ad_network.h"
#include "platform/component.h"

namespace platform {
struct AdNetworks;
}  // namespace platform

class AdmobManager : public platform::Component {
 public:
  // An app-open ad older than this is not shown, seconds (4 hours).
  static constexpr double kAppOpenExpirySeconds = 4 * 60 * 60;
  // How long closing a full-screen ad keeps the app-open ad away, seconds of game time.
  static constexpr float kAppOpenGuardSeconds = 0.5f;
  // Log lines of the app-open ad; "{0}" stands for the network's reason.
  static constexpr const char* kFailedToLoadAd = "Failed to load the ad. (reason: {0})";
  static constexpr const char* kDisplayedAppOpenAd = "Displayed app open ad";
  static constexpr const char* kClosedAppOpenAd = "Closed app open ad";
  static constexpr const char* kFailedToPresentAd = "Failed to present the ad (reason: {0})";
  static constexpr const char* kRecordedAdImpression = "Recorded ad impression";

  enum class Floor { High, Medium, Default };

  // Shared by every component of the run, across scene reloads.
  struct SharedState {
    bool IsInitiaized = false;
    std::shared_ptr<platform::BannerView> bannerView;
    std::shared_ptr<platform::BannerView> bannerViewHigh;
    std::shared_ptr<platform::BannerView> bannerViewMedium;
    std::shared_ptr<platform::BannerView> bannerViewBig;
    bool isShowingAd = false;
    bool showfirstTime = false;
  };

  // The last component created, or null.
  static AdmobManager* Instance(const platform::World& world);
  static SharedState& Shared(platform::World& world);

  std::string InterstitialIdHigh;
  std::string InterstitialIdMedium;
  std::string InterstitialId;
  std::shared_ptr<platform::FullScreenAd> interstitialHigh;
  std::shared_ptr<platform::FullScreenAd> interstitialMedium;
  std::shared_ptr<platform::FullScreenAd> interstitial;
  std::optional<platform::AdRequest> requestIntHigh;
  std::optional<platform::AdRequest> requestIntMedium;
  std::optional<platform::AdRequest> requestInt;
  std::string BannerIdHigh;
  std::string BannerIdMedium;
  std::string BannerId;
  std::string BannerIdBig;
  platform::AdRequest request_Banner_High;
  platform::AdRequest request_Banner_Medium;
  platform::AdRequest request_Banner_Default;
  platform::AdRequest request_Banner_Big;
  std::string RewardedIdHigh;
  std::string RewardedIdMedium;
  std::string RewardedId;
  std::shared_ptr<platform::FullScreenAd> rewardedAdHigh;
  std::shared_ptr<platform::FullScreenAd> rewardedAdMedium;
  std::shared_ptr<platform::FullScreenAd> rewardedAd;
  platform::AdRequest requestHigh;
  platform::AdRequest requestMedium;
  platform::AdRequest request;
  std::string AppOpenID;
  std::shared_ptr<platform::FullScreenAd> ad;
  // When `ad` finished loading: the engine's real clock, seconds.
  double loadTime = 0;

  // --- life cycle ---
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  const platform::NamedOperations* operations() const override;

  // --- interstitials ---
  void RequestInterstitialHigh();
  void RequestInterstitialMedium();
  void RequestInterstitial();
  void ShowInterstitial();
  void ShowInterstitialHigh();
  void ShowInterstitialMedium();

  // --- rewarded videos ---
  void RequestRewardedVideoHigh();
  void RequestRewardedVideoMedium();
  void RequestRewardedVideo();
  void ShowRewardedVideo();
  void ShowRewardedVideoHigh();
  void ShowRewardedVideoMedium();
  bool IsVideoLoaded() const;
  // Rewarded videos of this component grant nothing.
  void RewardonComplete() {}

  // --- adaptive top banners and the medium rectangle ---
  void RequestBannerHigh();
  void RequestBannerMedium();
  void RequestBanner();
  void RequestBannerBig();
  void ShowBanner();
  void ShowBannerHigh();
  void ShowBannerMedium();
  void ShowAllBanner();
  void ShowBannerBig();
  void HideBanner();
  void HideBannerHigh();
  void HideBannerMedium();
  void HideBannerBig();
  void DestoryBanner();
  void DestoryBannerHigh();
  void DestoryBannerMedium();
  void DestoryBannerBig();

  // --- app-open ad ---
  void LoadAd();
  bool IsAdAvailable() const;
  void ShowAdIfAvailable();
  void ResetAppopen();
  void ResetshowAppOpen();
  void HandlePaidEvent(const platform::AdValue& value);

 private:
  platform::AdNetworks& networks() const;
  std::shared_ptr<SharedState> sharedState() const;
  void OnInitializationComplete();

  std::shared_ptr<platform::FullScreenAd>& interstitialAt(Floor floor);
  std::shared_ptr<platform::FullScreenAd>& rewardedAt(Floor floor);
  std::shared_ptr<platform::BannerView>& bannerAt(Floor floor);
  void requestInterstitialAt(Floor floor);
  void requestRewardedAt(Floor floor);
  void requestBannerAt(Floor floor);
  void attachInterstitialHandlers(platform::FullScreenAd& unit, Floor floor);
  void attachRewardedHandlers(platform::FullScreenAd& unit, Floor floor);
  using UnitAt = std::shared_ptr<platform::FullScreenAd>& (AdmobManager::*)(Floor);
  // Shows the first loaded of High, Medium, Default; false when none has loaded.
  bool showFirstLoaded(UnitAt unitAt);
  void showSingleRewarded(Floor floor);
  void attachAppOpenHandlers(platform::FullScreenAd& appOpen);
};
