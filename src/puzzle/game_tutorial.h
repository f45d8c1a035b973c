#pragma once
// A step-by-step instruction panel: each instruction waits for the player
// to perform it, then the next follows 3 s later.
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/sequence.h"

class GameTutorial : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> Instruction;
  platform::Ref<platform::GameObject> MsgPanel;
  // A step is showing and waits for the player.
  bool nextMsg = false;
  // The step the player must perform next, 1-based.
  int x = 0;

  void Start() override;
  // The player performed step `count`.
  void ShowInstruction(int count);

 private:
  platform::Sequence nextStep(int count);
};
