#pragma once
// Small screen helpers shared by every scene.
#include <string>

#include "platform/math.h"

namespace platform {
class Text;
}

struct Helper {
  // Fade-in and fade-out of a toast, seconds of real time.
  static constexpr float kToastFadeSeconds = 0.3f;

  // The toast: shows `msg` on `messageUi` in `textClr`, fading in over 0.3 s,
  // staying `stayDuration` seconds and fading out over 0.3 s, then switches
  // the label's object off. Runs on real time, so toasts shown on a paused
  // screen (time scale 0) still come and go. A second toast on the same label
  // takes over text and colour at once; the first one's fade-out and
  // switch-off still run on their own schedule. Nothing without a label.
  static void ShowMessage(platform::Text* messageUi, const std::string& msg,
                          platform::Color textClr, float stayDuration);
};
