#include "frontend/coins_reward_offerwall.h"

#include "ads/gsf_ads_manager.h"
#include "ads/my_ads_manager.h"
#include "platform/animator.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_ranges.h"

namespace {

// The watch button's animation runs only while the offer is on.
void setButtonLive(platform::Button* button, bool live) {
  if (!button) return;
  button->interactable = live;
  if (auto* animator = button->GetComponent<platform::Animator>()) animator->setEnabled(live);
}

}  // namespace

void CoinsRewardOfferwall::Start() {
  CheckRewardedVideo();
}

// While no video is offered, every frame asks again, so the offer comes
// back as soon as the next video has loaded (after one was watched, or
// when none had loaded when the panel opened).
void CoinsRewardOfferwall::Update() {
  if (!offered_ && !finished_) CheckRewardedVideo();
}

void CoinsRewardOfferwall::CheckRewardedVideo() {
  MyAdsManager* ads = MyAdsManager::instance(world());
  // Without an ads manager the offer counts as unavailable, so the dialog stays off.
  HandleDialogue(ads && ads->IsAltRewardedAvailable());
}

void CoinsRewardOfferwall::HandleDialogue(bool isTrue) {
  offered_ = isTrue;
  if (OfferWallDialog) OfferWallDialog->SetActive(isTrue);
  platform::Button* button = watchAdButton.get();
  setButtonLive(button, isTrue);
  if (button && button->gameObject().childCount() > 0)
    button->gameObject().child(0)->SetActive(!isTrue);
}

void CoinsRewardOfferwall::ShowRewardedVideo() {
  MyAdsManager* ads = MyAdsManager::instance(world());
  // No video to show (the last one was just taken): the button says so
  // until the next has loaded, instead of showing nothing.
  if (!ads || !ads->IsAltRewardedAvailable()) {
    HandleDialogue(false);
    return;
  }
  // Subscribed once: a video skipped earlier left its subscription, and a
  // watched one must not pay twice for it.
  ads->onRewardedVideoCompleteEvent.Unsubscribe(this,
                                                &CoinsRewardOfferwall::RewardedVideoCompleted);
  ads->onRewardedVideoCompleteEvent.Subscribe(this, &CoinsRewardOfferwall::RewardedVideoCompleted);
  GSF_AdsManager::ShowRewardedVideo(world(), SequenceID, kRewardedSceneName);
}

void CoinsRewardOfferwall::RewardedVideoCompleted() {
  if (OfferWallDialog) OfferWallDialog->SetActive(false);
  setButtonLive(watchAdButton.get(), false);
  offered_ = false;
  finished_ = showOneTime;
  if (SaveData* save = SaveData::Instance(world())) {
    save->Cash = SaturatingAdd(save->Cash, coinsToGive);
    GSF_SaveLoad::SaveProgress(world());
    if (cashText) cashText->text = std::to_string(save->Cash);
  }
  if (rewardedPanel) rewardedPanel->SetActive(true);
  if (rewardText)
    rewardText->text = isTwoXreward ? offer_texts::kTwoXReward
                                    : offer_texts::kRewardStart + std::to_string(coinsToGive) +
                                          offer_texts::kRewardEnd;
  if (objectToSendMessage) objectToSendMessage->SendMessage(messageMethodName, false);
  if (!showOneTime) CheckRewardedVideo();
  if (MyAdsManager* ads = MyAdsManager::instance(world()))
    ads->onRewardedVideoCompleteEvent.Unsubscribe(this,
                                                  &CoinsRewardOfferwall::RewardedVideoCompleted);
}
