#pragma once
// A level-select button: sets the regular level to play and starts the
// puzzle mode with the main menu's play action.
#include <cstdint>

#include "platform/component.h"
#include "platform/sequence.h"

class LevelInformation : public platform::Component {
 public:
  // The regular level (1 to 66) this button starts.
  int32_t levelNum = 0;

  void Start() override;
  void SetLevelToPlay();

 private:
  platform::Sequence ListenAfterDelay();
};
