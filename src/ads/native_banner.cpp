/*
 * Requests one banner view when the component is enabled and destroys it when disabled. Awake
 * fills the unit ids first, since a live request reads AndroidID; OnEnable then asks for a banner
 * unless remote configuration hides ads. The view's events come back to the handlers, which only
 * log.
 */
#include "ads/native_banner.h"

#include "ads/ad_call_guards.h"
#include "ads/ads_remote_config_manager.h"
#include "ads/my_ads_manager.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"

void NativeBanner::Awake() {
  const AdUnitConfig& units = AdUnits(world());
  if (AndroidID.empty()) AndroidID = units.live.nativeBannerAndroid;
  if (IosID.empty()) IosID = units.live.nativeBannerIos;
}

void NativeBanner::OnEnable() {
  _rect = GetComponent<platform::RectTransform>();
  // Without a remote config manager the banner is still requested. The flag is read only here, so
  // a change while the panel is open takes effect at the next enable.
  const AdsRemoteConfigManager* remote = AdsRemoteConfigManager::Instance(world());
  if (remote && remote->HideAllAds) return;
  RequestBanner();
}

void NativeBanner::OnDisable() {
  destroyBanner();
}

void NativeBanner::destroyBanner() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView = nullptr;
}

std::string NativeBanner::unitId() const {
  // Live units only when the facade says so: without a facade, test units.
  const MyAdsManager* facade = MyAdsManager::instance(world());
  const bool live = facade && facade->adType == AdType::LiveAds;
  return live ? AndroidID : AdUnits(world()).test.banner;
}

void NativeBanner::RequestBanner() {
  // Dropping the old view first keeps a repeated request from leaving a second banner that
  // bannerView no longer reaches.
  destroyBanner();
  const platform::AdSize size =
      _BannerType == BannerTypeNative::Banner ? kBannerSize : kAdaptiveSize;
  CatchAdErrors("NativeBanner::RequestBanner", [&] {
    auto banner =
        platform::AdNetworksOf(world()).primary.CreateBanner(unitId(), size, bannerPosition);
    banner->OnBannerAdLoaded = Guarded(this, [](NativeBanner& b) { b.HandleAdLoaded(); });
    banner->OnBannerAdLoadFailed = Guarded(
        this, [](NativeBanner& b, const platform::AdError& e) { b.HandleAdFailedToLoad(e); });
    banner->OnAdOpened = Guarded(this, [](NativeBanner& b) { b.HandleAdOpened(); });
    banner->OnAdClosed = Guarded(this, [](NativeBanner& b) { b.HandleAdClosed(); });
    // The handlers are attached and the view stored before loading starts, so an early result
    // finds its handler and destroyBanner can reach the view even if LoadAd throws.
    bannerView = banner;
    banner->LoadAd(platform::AdRequest{});
  });
}

void NativeBanner::HandleAdLoaded() {
  platform::Debug::Log("panel banner loaded");
}

void NativeBanner::HandleAdFailedToLoad(const platform::AdError& error) {
  platform::Debug::Log("panel banner failed to load: " + error.message);
}

void NativeBanner::HandleAdOpened() {
  platform::Debug::Log("panel banner opened");
}

void NativeBanner::HandleAdClosed() {
  platform::Debug::Log("panel banner closed");
}
