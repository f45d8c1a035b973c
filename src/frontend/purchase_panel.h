#pragma once
// A mode-unlock panel: unlocks a mode button for 5000 cash, or offers a
// rewarded video (which grants nothing), and can start the landscape
// "PlayerSelection" scene.
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/sequence.h"

class PurchasePanel : public platform::Component {
 public:
  static constexpr int kUnlockCash = 5000;
  // The "not enough" messages stay this long, seconds of game time.
  static constexpr float kMessageSeconds = 2;
  static constexpr const char* kPlayerSelectionScene = "PlayerSelection";

  platform::Ref<platform::GameObject> LoadingScreen;
  platform::Ref<platform::GameObject> NoVideoAvail;
  platform::Ref<platform::GameObject> NoCoinsAvail;
  platform::Ref<platform::GameObject> CongratsPanel;
  platform::Ref<platform::GameObject> CarEscapeMode;

  const platform::NamedOperations* operations() const override;
  void UnlockwithCoins();
  void RewardedVideoCount();
  void RewardVideoCompleted();
  void Delay();
  void LevelSelection();

 private:
  platform::Sequence LoadPlayerSelection();
  void showOnly(platform::GameObject* shown, platform::GameObject* hidden);
};
