/*
 * Keeps each setting twice, in the public fields that the queries read and as an integer in the
 * preferences store, and moves values between the two. At start the stored copies fill the fields,
 * then a fetch is requested; when its answer arrives, ApplyConfig overwrites the fields and writes
 * them back to the store. Until then the queries answer from the stored values. One registered
 * component does this work and outlives scene loads, while a later one removes its own object in
 * Awake.
 */
#include "ads/ads_remote_config_manager.h"

#include "platform/ads_sim/ad_networks.h"
#include "platform/world.h"

AdsRemoteConfigManager* AdsRemoteConfigManager::Instance(const platform::World& world) {
  return world.registered<AdsRemoteConfigManager>();
}

// ---------------------------------------------------------------- stored copies

bool AdsRemoteConfigManager::_BannerShow() const {
  // A switch is stored as 0 or 1, but any other nonzero number also reads as true; a missing key
  // gives the stored default, here 1.
  return ConvertIntToBool(world().prefs().GetInt(kBannerShowKey, kBannerShowStoredDefault));
}
void AdsRemoteConfigManager::_BannerShow(bool value) {
  world().prefs().SetInt(kBannerShowKey, ConvertBoolToInt(value));
}
bool AdsRemoteConfigManager::_HideAllAds() const {
  return ConvertIntToBool(world().prefs().GetInt(kHideAllAdsKey, kHideAllAdsStoredDefault));
}
void AdsRemoteConfigManager::_HideAllAds(bool value) {
  world().prefs().SetInt(kHideAllAdsKey, ConvertBoolToInt(value));
}
bool AdsRemoteConfigManager::_Gameplay() const {
  return ConvertIntToBool(world().prefs().GetInt(kGameplayKey, kGameplayStoredDefault));
}
void AdsRemoteConfigManager::_Gameplay(bool value) {
  world().prefs().SetInt(kGameplayKey, ConvertBoolToInt(value));
}
bool AdsRemoteConfigManager::_Native() const {
  return ConvertIntToBool(world().prefs().GetInt(kNativeKey, kNativeStoredDefault));
}
void AdsRemoteConfigManager::_Native(bool value) {
  world().prefs().SetInt(kNativeKey, ConvertBoolToInt(value));
}
int AdsRemoteConfigManager::_AdJump() const {
  return world().prefs().GetInt(kAdJumpKey, kAdJumpStoredDefault);
}
void AdsRemoteConfigManager::_AdJump(int value) {
  world().prefs().SetInt(kAdJumpKey, value);
}
int AdsRemoteConfigManager::_AdInterval() const {
  return world().prefs().GetInt(kAdIntervalKey, kAdIntervalStoredDefault);
}
void AdsRemoteConfigManager::_AdInterval(int value) {
  world().prefs().SetInt(kAdIntervalKey, value);
}

// ---------------------------------------------------------------- life cycle

bool AdsRemoteConfigManager::isDuplicate() const {
  // Also true while nothing is registered, since null differs from this. Awake therefore tests for
  // null first; without that test the first manager would remove itself.
  return Instance(world()) != this;
}

void AdsRemoteConfigManager::Awake() {
  if (Instance(world()) && isDuplicate()) {
    world().Destroy(&gameObject());
    return;
  }
  world().registerInstance(this);
  world().DontDestroyOnLoad(&gameObject());
}

void AdsRemoteConfigManager::Start() {
  // A removed duplicate still sees its first frame; the first manager does the work.
  if (isDuplicate()) return;
  // The switch fields are initialised to false, so on a first launch this turns BannerShow from
  // false to its stored default of 1, read as true. Without it banners would be refused until a
  // fetch was answered.
  UpdateAdsValuesToLastSaves();
  // Fetched once per process, at start-up: the values apply from the answer on
  // and are the start values of the next launch.
  InitilizeAndFetch();
}

void AdsRemoteConfigManager::OnDestroy() {
  // Zero means that this component never subscribed, as with a removed duplicate.
  if (fetchListener_ == 0) return;
  if (auto networks = world().shared<platform::AdNetworks>())
    networks->remoteConfig.UnsubscribeFetchCompleted(fetchListener_);
  fetchListener_ = 0;
}

// ---------------------------------------------------------------- fetching

void AdsRemoteConfigManager::InitilizeAndFetch() {
  platform::RemoteConfigService& service = platform::AdNetworksOf(world()).remoteConfig;
  // The id doubles as a guard: calling this again fetches again but adds no second listener, which
  // would apply each answer twice.
  if (fetchListener_ == 0) {
    platform::Ref<AdsRemoteConfigManager> self(this);
    fetchListener_ = service.SubscribeFetchCompleted([self](const platform::ConfigResponse& r) {
      // The reference is tested on each answer, so one that finds the manager gone changes
      // nothing.
      if (self) self->ApplyConfig(r);
    });
  }
  // Comes after the subscription, so that even an immediate answer finds the listener in place.
  FetchConfiguration();
}

void AdsRemoteConfigManager::FetchConfiguration() {
  platform::AdNetworksOf(world()).remoteConfig.FetchConfigs(platform::UserAttributes{},
                                                            platform::AppAttributes{});
}

// A key absent from the answer does not keep its previous value: a switch becomes false, AdJump 0
// and AdInterval 210. These replacements are saved as well, so the next launch starts from them.
void AdsRemoteConfigManager::ApplyConfig(const platform::ConfigResponse& response) {
  const platform::RemoteAppConfig& config = response.appConfig;
  BannerShow = config.GetBool(kBannerShowKey, kMissingRemoteBool);
  HideAllAds = config.GetBool(kHideAllAdsKey, kMissingRemoteBool);
  Gameplay = config.GetBool(kGameplayKey, kMissingRemoteBool);
  Native = config.GetBool(kNativeKey, kMissingRemoteBool);
  AdJump = config.GetInt(kAdJumpKey, kMissingRemoteAdJump);
  AdInterval = config.GetInt(kAdIntervalKey, kMissingRemoteAdInterval);
  UpdateAdsPrefValues();
}

void AdsRemoteConfigManager::UpdateAdsValuesToLastSaves() {
  BannerShow = _BannerShow();
  HideAllAds = _HideAllAds();
  Gameplay = _Gameplay();
  Native = _Native();
  AdJump = _AdJump();
  AdInterval = _AdInterval();
}

void AdsRemoteConfigManager::UpdateAdsPrefValues() {
  _BannerShow(BannerShow);
  _HideAllAds(HideAllAds);
  _Gameplay(Gameplay);
  _Native(Native);
  _AdJump(AdJump);
  _AdInterval(AdInterval);
}

// ---------------------------------------------------------------- queries

bool AdsRemoteConfigManager::CanShowInterstitialAd(PlaceholderName placementID) const {
  // Looks at the placement's own switch alone. HideAllAds plays no part here, so a caller that
  // must honour it asks IsHideAd too.
  switch (placementID) {
    case PlaceholderName::Native:
      return Native;
    case PlaceholderName::Gameplay:
      return Gameplay;
  }
  return true;
}

// A step below 2 (0 from a configuration without the key, or 1) means every opportunity.
int AdsRemoteConfigManager::JumpValue() const {
  // Corrects the value only as it is read: 0, 1 or -4 gives 1, and 3 stays 3, while the field and
  // the store keep the number received.
  return AdJump >= 2 ? AdJump : 1;
}

int AdsRemoteConfigManager::IntervalValue() const {
  return AdInterval > 0 ? AdInterval : 0;
}
