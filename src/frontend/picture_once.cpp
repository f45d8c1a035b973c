#include "frontend/picture_once.h"

#include "platform/game_object.h"
#include "platform/render.h"

void PictureOnce::Start() {
  StartCoroutine(stopAfterDrawing());
}

platform::Sequence PictureOnce::stopAfterDrawing() {
  // The frame's drawing is over at its end: the picture holds this frame.
  co_await platform::EndOfFrame{};
  if (auto* camera = GetComponent<platform::Camera>()) camera->setEnabled(false);
}
