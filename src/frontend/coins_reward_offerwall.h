#pragma once
// An offer to watch a rewarded video for cash: the dialog and its watch
// button are on only while a video is offered; a video watched to the end
// adds `coinsToGive` to the lot-management cash (the panel calls it coins).
// While none is offered it keeps asking, so the offer returns once the next
// video has loaded.
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui.h"

class CoinsRewardOfferwall : public platform::Component {
 public:
  static constexpr const char* kRewardedSceneName = "Rewarded";

  platform::Ref<platform::GameObject> OfferWallDialog;
  platform::Ref<platform::Button> watchAdButton;
  platform::Ref<platform::GameObject> rewardedPanel;
  platform::Ref<platform::Text> rewardText;
  bool isTwoXreward = false;
  int SequenceID = 0;
  bool showOneTime = false;
  int coinsToGive = 1000;
  platform::Ref<platform::GameObject> objectToSendMessage;
  std::string messageMethodName;
  platform::Ref<platform::Text> cashText;

  void Start() override;
  void Update() override;
  void CheckRewardedVideo();
  void ShowRewardedVideo();
  void RewardedVideoCompleted();
  void HandleDialogue(bool isTrue);

 private:
  // A video is on offer now (the watch button is live).
  bool offered_ = false;
  // A one-time offer was taken: it is not offered again.
  bool finished_ = false;
};

namespace offer_texts {
inline constexpr const char* kTwoXReward = "Congrats! You have got 2X Reward";
inline constexpr const char* kRewardStart = "Congrats! You have got ";
inline constexpr const char* kRewardEnd = " Coins.";
}  // namespace offer_texts
