#include "frontend/gsf_splash_screen.h"

#include "ads/ad_free_screen.h"
#include "ads/ad_pacing.h"
#include "ads/gsf_ads_manager.h"
#include "ads/my_ads_manager.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/load_progress.h"

namespace {
constexpr const char* kStartFunction = "StartFunction";
constexpr const char* kLoadOpenAds = "LoadOpenAds";
// Screen sleep setting that keeps the screen on.
constexpr int kNeverSleep = -1;
}  // namespace

const platform::NamedOperations* GSF_SplashScreen::operations() const {
  static const auto table = platform::NamedOperations::of<GSF_SplashScreen>({
      {kStartFunction, &GSF_SplashScreen::StartFunction},
      {kLoadOpenAds, &GSF_SplashScreen::LoadOpenAds},
      {"InitializeGame", &GSF_SplashScreen::InitializeGame},
      {"ShowOpenAds", &GSF_SplashScreen::ShowOpenAds},
  });
  return &table;
}

void GSF_SplashScreen::Start() {
  Invoke(kStartFunction, kStartDelaySeconds);
}

void GSF_SplashScreen::StartFunction() {
  platform::Debug::SetLogEnabled(false);
  world().time().timeScale = 1;
  world().audioListener().pause = false;
  world().time().sleepTimeout = kNeverSleep;
  world().time().targetFrameRate = kFrameRate;
  if (!GameManager::Instance(world()).Initialized) InitializeGame();
  LoadOpenAds();
  StartCoroutine(StartGame());
}

void GSF_SplashScreen::InitializeGame() {
  LoadProgressRecord(world(), true);
}

void GSF_SplashScreen::LoadOpenAds() {
  MyAdsManager* ads = MyAdsManager::instance(world());
  // Without a facade there is no ad to wait for; the poll goes on as it
  // would while none has loaded.
  if (!ads || !ads->IsOpenAppAdAvailable()) {
    Invoke(kLoadOpenAds, kAdPollSeconds);
    return;
  }
  CancelInvoke(kLoadOpenAds);
  // The player sees the bar fill: the ad waits for its end.
  if (barFull_)
    showFirstAd();
  else
    adReady_ = true;
}

void GSF_SplashScreen::showFirstAd() {
  if (TakeFullScreenAdChance(world(), AdChance::Splash)) GSF_AdsManager::ShowInterstitial(world());
}

platform::Sequence GSF_SplashScreen::StartGame() {
  if (platform::Image* bar = fillBar.get()) {
    bar->fillAmount = 0;
    // Even progress: the bar's share is the share of the splash gone.
    platform::DOFillAmount(*bar, 1, WaitTime).SetUpdate(true).SetEase(platform::Ease::Linear);
  }
  co_await platform::WaitForSeconds{WaitTime * 0.5f};
  co_await platform::WaitForSeconds{WaitTime * 0.5f};
  // The bar is full: from here a full-screen ad may cover the splash.
  barFull_ = true;
  if (auto* adFree = GetComponent<AdFreeScreen>()) adFree->setEnabled(false);
  if (adReady_) showFirstAd();
  world().scenes().LoadSceneAsync(SceneName(NextScene));
}

void GSF_SplashScreen::ShowOpenAds() {
  GSF_AdsManager::ShowInterstitial(world());
}
