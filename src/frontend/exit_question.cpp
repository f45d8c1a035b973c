#include "frontend/exit_question.h"

#include "platform/world.h"

void ExitQuestion::Update() {
  if (!takesBackRequests) return;
  const BackRequest request = world().app().TakeBackRequest();
  if (request != BackRequest::None) Answer(request);
}

bool ExitQuestion::asking() const {
  return panel && panel->activeSelf();
}

void ExitQuestion::Answer(BackRequest request) {
  if (request == BackRequest::None) return;
  if (!asking())
    Ask();
  else if (request == BackRequest::CloseWindow)
    Exit();
  else
    Stay();
}

void ExitQuestion::Ask() {
  if (!panel || asking()) return;
  soundPausedBefore_ = world().audioListener().pause;
  // Held, not scaled: what sets the time scale meanwhile (the lot's ad
  // panel closing, a granted revive) keeps its say for afterwards, and
  // time still stands until the question goes.
  world().time().hold();
  holding_ = true;
  world().audioListener().pause = true;
  panel->SetActive(true);
}

void ExitQuestion::Stay() {
  if (!asking()) return;
  panel->SetActive(false);
  letGo();
}

void ExitQuestion::OnDestroy() {
  // A scene that changes under the question (a load that was under way)
  // must not take the held time with it into the next.
  letGo();
}

void ExitQuestion::letGo() {
  if (!holding_) return;
  holding_ = false;
  world().time().release();
  world().audioListener().pause = soundPausedBefore_;
}

void ExitQuestion::Exit() {
  world().app().Quit(0);
}
