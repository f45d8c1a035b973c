// GameplayHandler: the rewarded offers of the level (skip level, extra moves,
// double coins, a power-up), by the facade's offer contract: subscribe, ask
// for the video, grant when told it was watched to the end.
#include "ads/my_ads_manager.h"
#include "frontend/helper.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_ranges.h"
#include "puzzle/delayed_counter.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle/puzzle_texts.h"
#include "puzzle/scene_refs.h"

namespace {

using scene_refs::SetText;
using scene_refs::Show;
using scene_refs::Showing;

// A grant follows the completion notification by this long, seconds.
constexpr float kGrantDelay = 0.05f;

using Handler = void (GameplayHandler::*)();
constexpr Handler kOfferHandlers[] = {
    &GameplayHandler::onExtraMovesComplete,
    &GameplayHandler::onRewardedVideoComplete,
    &GameplayHandler::onDoubleRewardComplete,
    &GameplayHandler::onRewardedPowerUpsComplete,
};

}  // namespace

void GameplayHandler::checkRewaredVideoAvailable() {
  MyAdsManager* ads = _adsManager.get();
  if (!ads || inChallengeLevel()) return;
  Show(inGameSkipLevelButton, ads->IsAltRewardedAvailable() && levelNum != totalLevels);
}

void GameplayHandler::dropPendingOffers() {
  MyAdsManager* ads = _adsManager.get();
  if (!ads) return;
  for (Handler h : kOfferHandlers) ads->onRewardedVideoCompleteEvent.Unsubscribe(this, h);
}

void GameplayHandler::onOfferVideoSkipped() {
  // A skipped video grants nothing: the offer waits for no later video.
  dropPendingOffers();
}

void GameplayHandler::offerVideo(Handler handler, platform::Text* messageLabel,
                                 platform::Color messageColor) {
  MyAdsManager* ads = _adsManager.get();
  if (!ads) return;
  if (!ads->IsAltRewardedAvailable()) {
    Helper::ShowMessage(messageLabel, puzzle_texts::kVideoNotAvailable, messageColor,
                        puzzle_texts::kToastSeconds);
    return;
  }
  // One offer waits at a time, subscribed once: a second press, or an offer
  // whose video never played, must not turn one video into two rewards.
  dropPendingOffers();
  if (!listensForSkips_) {
    ads->onRewardedVideoSkippedEvent.Subscribe(this, &GameplayHandler::onOfferVideoSkipped);
    listensForSkips_ = true;
  }
  ads->onRewardedVideoCompleteEvent.Subscribe(this, handler);
  ads->ShowRewardedVideo(ads->adPriority);
}

// ---------------------------------------------------------------- buttons

void GameplayHandler::onSkipLevelShowClick() {
  offerVideo(&GameplayHandler::onRewardedVideoComplete, failToastMsg.get(),
             platform::Color::black());
}

void GameplayHandler::onDoubleRewardBtn() {
  // Once per completion.
  if (doubleRewardPaid_) return;
  offerVideo(&GameplayHandler::onDoubleRewardComplete, completeToastMsg.get(),
             platform::Color::black());
}

void GameplayHandler::onReviveForExtraMovesBtn() {
  offerVideo(&GameplayHandler::onExtraMovesComplete, failToastMsg.get(), platform::Color::black());
}

void GameplayHandler::onRewardForPowerUpsBtn() {
  offerVideo(&GameplayHandler::onRewardedPowerUpsComplete, powerupToast.get(),
             platform::Color::white());
}

// ---------------------------------------------------------------- completion handlers
// Each leaves the notification at once, so the grant it schedules is the
// only one this video gives.

void GameplayHandler::onExtraMovesComplete() {
  if (MyAdsManager* ads = _adsManager.get())
    ads->onRewardedVideoCompleteEvent.Unsubscribe(this, &GameplayHandler::onExtraMovesComplete);
  Invoke("RewardMethodForExtraMoves", kGrantDelay);
}

void GameplayHandler::onRewardedVideoComplete() {
  if (MyAdsManager* ads = _adsManager.get())
    ads->onRewardedVideoCompleteEvent.Unsubscribe(this, &GameplayHandler::onRewardedVideoComplete);
  HideBanner();
  Invoke("RewardMethodForSkipLevel", kGrantDelay);
}

void GameplayHandler::onDoubleRewardComplete() {
  if (MyAdsManager* ads = _adsManager.get())
    ads->onRewardedVideoCompleteEvent.Unsubscribe(this, &GameplayHandler::onDoubleRewardComplete);
  Invoke("RewardMethodForDoubleCoins", kGrantDelay);
}

void GameplayHandler::onRewardedPowerUpsComplete() {
  if (MyAdsManager* ads = _adsManager.get())
    ads->onRewardedVideoCompleteEvent.Unsubscribe(this,
                                                  &GameplayHandler::onRewardedPowerUpsComplete);
  Invoke("RewardMethodForPowerUpsViaRewarded", kGrantDelay);
}

// ---------------------------------------------------------------- grants

void GameplayHandler::RewardMethodForExtraMoves() {
  if (!_saveData) return;
  if (LevelFunctionality* level = _levelFunctionality.get()) {
    level->totalMoves += puzzle_texts::kExtraMoves;
    SetText(movesText, std::to_string(level->totalMoves));
  }
  Show(revivePenal, false);
  Show(reviveForMovesBtn, false);
  ResetVehiclesHitDuringOffer();
}

void GameplayHandler::RewardMethodForSkipLevel() {
  if (!_saveData) return;
  ++_saveData->ParkingLevel;
  GSF_SaveLoad::SaveProgress(world());
  RestartLevel();
  if (FailNativeBanner && Showing(failPanel)) FailNativeBanner->SetActive(false);
}

void GameplayHandler::RewardMethodForDoubleCoins() {
  if (!_saveData || doubleRewardPaid_) return;
  doubleRewardPaid_ = true;
  for (const ObjectRef& button : doubleRewardBtns) Show(button, false);
  const int extra = puzzle_texts::kCoinsPerVehicle * wonVehicles_;
  const int before = _saveData->Coins;
  _saveData->Coins = SaturatingAdd(_saveData->Coins, extra);
  // REWARD counts on to all the completion paid, the total with it.
  const int rewardBefore = paidReward_;
  paidReward_ = SaturatingAdd(paidReward_, extra);
  ShowCounting(scoreText.get(), rewardBefore, paidReward_);
  ShowCounting(totalCoins.get(), before, _saveData->Coins);
  GSF_SaveLoad::SaveProgress(world());
}

void GameplayHandler::RewardMethodForPowerUpsViaRewarded() {
  if (!_saveData) return;
  PowerUpsAddition();
  GSF_SaveLoad::SaveProgress(world());
  Show(rewardedPanelForPowerUps, false);
}
