/*
 * Flashes the object's outline through one OutlineHighlight, which Awake finds or adds and keeps
 * in `h`.
 */
#include "puzzle/cs_highlighter_controller.h"

#include "platform/game_object.h"

namespace {

// Red fading in and out, three times a second (Hz).
constexpr platform::Color kFlashFrom{1, 0, 0, 0};
constexpr platform::Color kFlashTo{1, 0, 0, 1};
constexpr float kFlashFrequency = 3;

}  // namespace

void CSHighlighterController::Awake() {
  h = gameObject().GetComponent<platform::OutlineHighlight>();
  if (!h) h = gameObject().AddComponent<platform::OutlineHighlight>();
}

void CSHighlighterController::FlashingON() {
  // `h` is empty until Awake has run; a call before then does nothing.
  if (h) h->FlashingOn(kFlashFrom, kFlashTo, kFlashFrequency);
}

void CSHighlighterController::FlashingOFF() {
  if (h) h->Off();
}
