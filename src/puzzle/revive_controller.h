#pragma once
// The revive panel's second chance after a pedestrian was hit: a watched
// video puts the vehicle back (or takes it off the lot) and the level goes
// on; a skipped one ends the attempt.
#include "platform/component.h"
#include "platform/object.h"

class GameplayHandler;
class LevelFunctionality;

class ReviveController : public platform::Component {
 public:
  // Not subscribed to the facade's skipped notification.
  bool isDeattach = true;
  platform::Ref<LevelFunctionality> _levelFunctionality;
  platform::Ref<GameplayHandler> _gameplayHandler;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  const platform::NamedOperations* operations() const override;

  // The revive button.
  void ShowReward();
  void ReviveReward();
  void RewardMethodOnCompletion();
  void RewardSkipped();
  void DeAttachEvent();

 private:
  void takeReferences();
};
