#include "ads/gsf_ads_manager.h"

#include "ads/my_ads_manager.h"
#include "platform/log.h"

namespace {
// The screens rely on the facade for these two; without one the request is
// lost, and said so in the log rather than crashing the game.
MyAdsManager* requiredFacade(const char* operation) {
  MyAdsManager* facade = MyAdsManager::instance();
  if (!facade) platform::Debug::LogError(std::string(operation) + ": there is no ad facade");
  return facade;
}
}  // namespace

void GSF_AdsManager::ShowInterstitial() {
  if (MyAdsManager* facade = requiredFacade("GSF_AdsManager::ShowInterstitial"))
    facade->ShowInterstitialAds(AdPriority::Admob);
}

void GSF_AdsManager::ShowBanner() {
  if (MyAdsManager* facade = requiredFacade("GSF_AdsManager::ShowBanner"))
    facade->RequestAndShowAdmobBanner(platform::AdPosition::Bottom);
}

void GSF_AdsManager::HideBanner() {
  if (MyAdsManager* facade = MyAdsManager::instance()) facade->HideAdmobBanner();
}

void GSF_AdsManager::ShowRewardedVideo(int, const std::string&) {
  if (MyAdsManager* facade = MyAdsManager::instance()) facade->ShowRewardedVideo(AdPriority::Alt);
}
