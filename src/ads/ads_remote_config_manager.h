#pragma once
// The five advertising switches the publisher changes from the remote
// configuration without an app update, and the shortest time between two
// full-screen ads. The last values received are kept in the preferences
// store, so a start without network runs on them.
#include "platform/ads_sim/remote_config_service.h"
#include "platform/component.h"

// Placement kinds an interstitial may be asked for.
enum class PlaceholderName { Gameplay = 0, Native = 1 };

class AdsRemoteConfigManager : public platform::Component {
 public:
  // Keys of the remote configuration and of the preferences store.
  static constexpr const char* kBannerShowKey = "BannerShow";
  static constexpr const char* kHideAllAdsKey = "HideAllAds";
  static constexpr const char* kGameplayKey = "Gameplay";
  static constexpr const char* kNativeKey = "Native";
  static constexpr const char* kAdJumpKey = "AdJump";
  static constexpr const char* kAdIntervalKey = "AdInterval";

  // Stored values when a key is missing from the preferences store.
  static constexpr int kBannerShowStoredDefault = 1;
  static constexpr int kHideAllAdsStoredDefault = 0;
  static constexpr int kGameplayStoredDefault = 1;
  static constexpr int kNativeStoredDefault = 1;
  static constexpr int kAdJumpStoredDefault = 1;
  // Seconds of real time from the end of one full-screen ad to the next.
  static constexpr int kAdIntervalStoredDefault = 210;
  // Values taken when a fetched configuration lacks a key.
  static constexpr bool kMissingRemoteBool = false;
  static constexpr int kMissingRemoteAdJump = 0;
  // A configuration without the interval keeps the shipped one: 0 would
  // let ads follow each other with no pause at all.
  static constexpr int kMissingRemoteAdInterval = kAdIntervalStoredDefault;

  // The one manager of the process, or null.
  static AdsRemoteConfigManager* Instance(const platform::World& world);

  bool BannerShow = false;
  bool HideAllAds = false;
  bool Gameplay = false;
  bool Native = false;
  int AdJump = 1;
  int AdInterval = kAdIntervalStoredDefault;

  // The stored copies: each read and write goes to the preferences store.
  bool _BannerShow() const;
  void _BannerShow(bool value);
  bool _HideAllAds() const;
  void _HideAllAds(bool value);
  bool _Gameplay() const;
  void _Gameplay(bool value);
  bool _Native() const;
  void _Native(bool value);
  int _AdJump() const;
  void _AdJump(int value);
  int _AdInterval() const;
  void _AdInterval(int value);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitilizeAndFetch();
  void FetchConfiguration();
  void ApplyConfig(const platform::ConfigResponse& response);
  void UpdateAdsValuesToLastSaves();
  void UpdateAdsPrefValues();

  bool CanShowInterstitialAd(PlaceholderName placementID) const;
  bool CanShowBannerAd() const { return BannerShow; }
  bool IsHideAd() const { return HideAllAds; }
  int JumpValue() const;
  // The interval, seconds; never below 0.
  int IntervalValue() const;

  static bool ConvertIntToBool(int value) { return value != 0; }
  static int ConvertBoolToInt(bool value) { return value ? 1 : 0; }

 private:
  bool isDuplicate() const;

  // The fetch-completed subscription, 0 while there is none.
  platform::RemoteConfigService::ListenerId fetchListener_ = 0;
};
