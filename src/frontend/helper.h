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
  // A label's box behind a toast: dark behind light text, light behind dark
  // text, so every toast reads at a contrast of at least 4.5:1.
  static constexpr platform::Color kDarkBox{0.08f, 0.1f, 0.18f, 1};
  static constexpr platform::Color kLightBox{1.0f, 0.93f, 0.62f, 1};
  // Text at least this luminous counts as light.
  static constexpr float kLightTextFrom = 0.18f;

  // The contrast ratio of two colours, 1 (same) .. 21 (black on white).
  static float ContrastRatio(platform::Color a, platform::Color b);
  // The box a toast in `text` colour gets.
  static platform::Color ToastBoxFor(platform::Color text);

  // The toast: shows `msg` on `messageUi` in `textClr`, fading in over 0.3 s,
  // staying `stayDuration` seconds and fading out over 0.3 s, then switches
  // the label's object off. A box on the label's object (its image) gets the
  // colour that contrasts with the text and fades with it; neither takes a
  // press. Runs on real time, so toasts shown on a paused
  // screen (time scale 0) still come and go. A second toast on the same label
  // takes over text and colour at once; the first one's fade-out and
  // switch-off still run on their own schedule. Nothing without a label.
  static void ShowMessage(platform::Text* messageUi, const std::string& msg,
                          platform::Color textClr, float stayDuration);
};
