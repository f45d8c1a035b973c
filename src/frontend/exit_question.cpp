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
  timeScaleBefore_ = world().time().timeScale;
  soundPausedBefore_ = world().audioListener().pause;
  world().time().timeScale = 0;
  world().audioListener().pause = true;
  panel->SetActive(true);
}

void ExitQuestion::Stay() {
  if (!asking()) return;
  panel->SetActive(false);
  world().time().timeScale = timeScaleBefore_;
  world().audioListener().pause = soundPausedBefore_;
}

void ExitQuestion::Exit() {
  world().app().Quit(0);
}
