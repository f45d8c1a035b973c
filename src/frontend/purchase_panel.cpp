/*
 * Lets the player spend cash to open a mode, or ask for a rewarded video, and leads on to the
 * player selection scene. When cash or a video is lacking, a message appears and a delayed call by
 * name takes it away again. Leaving goes through a loading screen and a turn to landscape before
 * the scene changes.
 */
#include "frontend/purchase_panel.h"

#include "ads/ad_enums.h"
#include "ads/my_ads_manager.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "progress/save_data.h"

namespace {
constexpr const char* kDelay = "Delay";
// Waits of the landscape switch, seconds of game time.
constexpr float kBeforeRotation = 0.05f;
constexpr float kAfterRotation = 0.5f;
}  // namespace

const platform::NamedOperations* PurchasePanel::operations() const {
  static const auto table = platform::NamedOperations::of<PurchasePanel>({
      {kDelay, &PurchasePanel::Delay},
      {"LevelSelection", &PurchasePanel::LevelSelection},
  });
  return &table;
}

// Pending calls are cancelled first; otherwise the timer of an earlier message would hide this one
// too soon.
void PurchasePanel::showOnly(platform::GameObject* shown, platform::GameObject* hidden) {
  CancelInvoke();
  if (hidden) hidden->SetActive(false);
  if (shown) shown->SetActive(true);
  Invoke(kDelay, kMessageSeconds);
}

void PurchasePanel::UnlockwithCoins() {
  SaveData* save = SaveData::Instance(world());
  if (!save || save->Cash < kUnlockCash) {
    showOnly(NoCoinsAvail.get(), NoVideoAvail.get());
    return;
  }
  // In memory only: the next save of the record stores it.
  save->Cash -= kUnlockCash;
  // The button is enabled and its first child switched off in this scene's objects directly.
  if (platform::GameObject* mode = CarEscapeMode.get()) {
    if (auto* b = mode->GetComponent<platform::Button>()) b->interactable = true;
    if (mode->childCount() > 0) mode->child(0)->SetActive(false);
  }
  if (CongratsPanel) CongratsPanel->SetActive(true);
}

void PurchasePanel::RewardedVideoCount() {
  MyAdsManager* ads = MyAdsManager::instance(world());
  if (!ads || !ads->IsAltRewardedAvailable()) {
    showOnly(NoVideoAvail.get(), NoCoinsAvail.get());
    return;
  }
  // Subscribed before the video is shown, so its completion cannot be missed; the handler removes
  // the subscription again.
  ads->onRewardedVideoCompleteEvent.Subscribe(this, &PurchasePanel::RewardVideoCompleted);
  ads->ShowRewardedVideo(AdPriority::Admob);
}

void PurchasePanel::RewardVideoCompleted() {
  if (MyAdsManager* ads = MyAdsManager::instance(world()))
    ads->onRewardedVideoCompleteEvent.Unsubscribe(this, &PurchasePanel::RewardVideoCompleted);
}

void PurchasePanel::Delay() {
  if (NoCoinsAvail) NoCoinsAvail->SetActive(false);
  if (NoVideoAvail) NoVideoAvail->SetActive(false);
}

void PurchasePanel::LevelSelection() {
  // Game time must run again first, because the waits in LoadPlayerSelection count it and would
  // not end on a paused screen.
  world().time().timeScale = 1;
  world().audioListener().pause = false;
  if (LoadingScreen) LoadingScreen->SetActive(true);
  StartCoroutine(LoadPlayerSelection());
}

// The scene loads about 0.55 s after the start, leaving the screen half a second to turn.
platform::Sequence PurchasePanel::LoadPlayerSelection() {
  co_await platform::WaitForSeconds{kBeforeRotation};
  world().screen().orientation = platform::Screen::Orientation::Landscape;
  co_await platform::WaitForSeconds{kAfterRotation};
  world().scenes().LoadScene(kPlayerSelectionScene);
}
