// GameController: interstitials paced by completed parkings (and the ads'
// own pacing, ads/ad_pacing.h), with the ad panel that stops time until the
// ad has closed, and the double-income rewarded offer.
#include "ads/ad_pacing.h"
#include "ads/gsf_ads_manager.h"
#include "ads/my_ads_manager.h"
#include "lot/game_controller.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/world.h"

namespace {

// The ad panel's wait before the interstitial is asked for, seconds of real time.
constexpr float kAdPanelSeconds = 1;
// The double-income bar runs down to this, not to 0 (a bar at 0 reads as gone).
constexpr float kTwoXBarEnd = 0.01f;

void show(const platform::Ref<platform::GameObject>& o, bool on) {
  if (platform::GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- interstitials

void GameController::showAds() {
  if (!isInternetAvailable) return;
  ++showAdsCount;
  MyAdsManager* ads = MyAdsManager::instance(world());
  // While none is loaded the count goes on rising: every later parking tries again.
  if (showAdsCount < adsToShowAfterParkCount || !ads || !ads->IsInterstitialLoaded() ||
      waitingForInterstitial_)
    return;
  // A chance the pacing turns down is used up like a shown one: the next
  // comes after as many parkings again.
  if (!TakeFullScreenAdChance(world(), AdChance::LotParkings)) {
    showAdsCount = 0;
    return;
  }
  StartCoroutine(delayShowAd());
}

platform::Sequence GameController::delayShowAd() {
  if (adfiller) adfiller->fillAmount = 0;
  showAdsCount = 0;
  show(adLoadPanel, true);
  world().time().timeScale = 0;
  waitingForInterstitial_ = true;
  if (adfiller) adfiller->fillAmount = 1;
  if (MyAdsManager* ads = MyAdsManager::instance(world()))
    ads->onInterstitialAdCloseEvent.Subscribe(this, &GameController::onInterstitialAdsClose);
  co_await platform::WaitForSecondsRealtime{kAdPanelSeconds};
  if (MyAdsManager::instance(world())) GSF_AdsManager::ShowInterstitial(world());
  watchdog_ = StartCoroutine(interstitialWatchdog());
}

platform::Sequence GameController::interstitialWatchdog() {
  // Counts real time with no full-screen ad up (input is blocked while one
  // is): an interstitial that never showed, or closed without telling, is
  // given up after the time-out.
  float quiet = 0;
  while (waitingForInterstitial_) {
    co_await platform::NextFrame{};
    quiet = world().input().blocked() ? 0 : quiet + world().time().unscaledDeltaTime;
    if (waitingForInterstitial_ && quiet >= kInterstitialTimeout) {
      platform::Debug::LogWarning("interstitial did not close; the lot goes on");
      restoreAfterInterstitial();
    }
  }
}

void GameController::onInterstitialAdsClose() {
  restoreAfterInterstitial();
}

void GameController::restoreAfterInterstitial() {
  world().time().timeScale = 1;
  show(adLoadPanel, false);
  if (adfiller) adfiller->fillAmount = 1;
  if (MyAdsManager* ads = MyAdsManager::instance(world()))
    ads->onInterstitialAdCloseEvent.Unsubscribe(this, &GameController::onInterstitialAdsClose);
  waitingForInterstitial_ = false;
}

// ---------------------------------------------------------------- double income

platform::Sequence GameController::startCheckTwoXReward() {
  co_await platform::WaitForSeconds{timeToEnableTwoXObj};
  while (true) {
    MyAdsManager* ads = MyAdsManager::instance(world());
    if (ads && ads->IsAltRewardedAvailable()) break;
    show(twoXButton, false);
    show(twoXRewardBar, false);
    co_await platform::NextFrame{};
  }
  show(twoXButton, true);
}

void GameController::showVideo() {
  MyAdsManager* ads = MyAdsManager::instance(world());
  if (!ads || !ads->IsAltRewardedAvailable()) return;
  ads->ShowRewardedVideo(ads->adPriority);
  // Once: a second press, or a video skipped earlier, must not turn the
  // next watched video into two rewards.
  ads->onRewardedVideoCompleteEvent.Unsubscribe(this, &GameController::GiveReward);
  ads->onRewardedVideoCompleteEvent.Subscribe(this, &GameController::GiveReward);
}

void GameController::GiveReward() {
  show(twoXButton, false);
  show(twoXRewardBar, true);
  isTwoX = 2;
  if (platform::Image* filler = twoXfiller.get()) {
    filler->fillAmount = 1;
    platform::DOFillAmount(*filler, kTwoXBarEnd, twoXRewardedTime).OnComplete([this] {
      afterTwoX();
    });
  } else {
    Invoke(kAfterTwoX, twoXRewardedTime);
  }
  if (MyAdsManager* ads = MyAdsManager::instance(world()))
    ads->onRewardedVideoCompleteEvent.Unsubscribe(this, &GameController::GiveReward);
}

void GameController::afterTwoX() {
  isTwoX = 1;
  show(twoXRewardBar, false);
  StartCoroutine(startCheckTwoXReward());
}
