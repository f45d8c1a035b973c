/*
 * Runs the instruction steps in turn: Start shows the first, ShowInstruction hides the one
 * performed, and nextStep waits before showing the next or reporting the task complete.
 */
#include "puzzle/game_tutorial.h"

#include "platform/world.h"
#include "progress/game_manager.h"

namespace {

// The next instruction follows a performed one by this long, game seconds.
constexpr float kStepPause = 3;

void Show(const platform::Ref<platform::GameObject>& o, bool visible) {
  if (o) o->SetActive(visible);
}

}  // namespace

void GameTutorial::Start() {
  Show(MsgPanel, true);
  if (!Instruction.empty()) Show(Instruction[0], true);
  nextMsg = true;
  x = 1;
}

void GameTutorial::ShowInstruction(int count) {
  // Closed during the wait, so repeated or out-of-turn calls change nothing.
  if (!nextMsg || x != count || count < 1) return;
  x = count + 1;
  // nextStep waits in game time, which a stopped clock would never finish.
  world().time().timeScale = 1;
  Show(MsgPanel, false);
  if (count <= static_cast<int>(Instruction.size())) Show(Instruction[count - 1], false);
  nextMsg = false;
  StartCoroutine(nextStep(count));
}

platform::Sequence GameTutorial::nextStep(int count) {
  co_await platform::WaitForSeconds{kStepPause};
  if (count >= static_cast<int>(Instruction.size())) {
    GameManager::Instance(world()).TaskComplete();
    co_return;
  }
  Show(MsgPanel, true);
  // count is 1-based, so this index is already the next step.
  Show(Instruction[count], true);
  nextMsg = true;
}
