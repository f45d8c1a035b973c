#include "ads/gsf_ads_manager.h"

#include "ads/my_ads_manager.h"
#include "platform/log.h"

namespace {
// The screens rely on the facade for these two; without one the request is
// lost, and said so in the log rather than crashing the game.
MyAdsManager* requiredFacade(platform::World& world, const char* operation) {
  MyAdsManager* facade = MyAdsManager::instance(world);
  if (!facade) platform::Debug::LogError(std::string(operation) + ": there is no ad facade");
  return facade;
}
}  // namespace

void GSF_AdsManager::ShowInterstitial(platform::World& world) {
  if (MyAdsManager* facade = requiredFacade(world, "GSF_AdsManager::ShowInterstitial"))
    facade->ShowInterstitialAds(AdPriority::Admob);
}

void GSF_AdsManager::ShowBanner(platform::World& world) {
  if (MyAdsManager* facade = requiredFacade(world, "GSF_AdsManager::ShowBanner"))
    facade->RequestAndShowAdmobBanner(platform::AdPosition::Bottom);
}

void GSF_AdsManager::HideBanner(platform::World& world) {
  if (MyAdsManager* facade = MyAdsManager::instance(world)) facade->HideAdmobBanner();
}

void GSF_AdsManager::ShowRewardedVideo(platform::World& world, int, const std::string&) {
  if (MyAdsManager* facade = MyAdsManager::instance(world))
    facade->ShowRewardedVideo(AdPriority::Alt);
}
