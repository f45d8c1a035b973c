#include "frontend/helper.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

// Relative luminance of a colour (sRGB, 0 black .. 1 white).
float luminance(platform::Color c) {
  auto channel = [](float v) {
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// The label's box, where it has one: an image on the label's own object.
platform::Image* boxOf(platform::Text& label) {
  return label.gameObject().GetComponent<platform::Image>();
}

// Fades the label and its box together, so no empty box is ever left.
platform::Tween& fade(platform::Text& label, float to, float delay) {
  const float seconds = Helper::kToastFadeSeconds;
  if (platform::Image* box = boxOf(label))
    platform::DOFade(*box, to, seconds).SetDelay(delay).SetUpdate(true);
  return platform::DOFade(label, to, seconds).SetDelay(delay).SetUpdate(true);
}

}  // namespace

float Helper::ContrastRatio(platform::Color a, platform::Color b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

platform::Color Helper::ToastBoxFor(platform::Color text) {
  return luminance(text) > kLightTextFrom ? kDarkBox : kLightBox;
}

void Helper::ShowMessage(platform::Text* messageUi, const std::string& msg, platform::Color textClr,
                         float stayDuration) {
  if (!messageUi) return;
  messageUi->text = msg;
  messageUi->gameObject().SetActive(true);
  messageUi->color = textClr.withAlpha(0);
  // A toast is only read: presses go to whatever lies under it.
  messageUi->raycastTarget = false;
  if (platform::Image* box = boxOf(*messageUi)) {
    box->raycastTarget = false;
    box->color = ToastBoxFor(textClr).withAlpha(0);
  }
  // The tweens target the label, so they end with it; the completions only
  // run while it is still there.
  fade(*messageUi, 1, 0).OnComplete([messageUi, stayDuration] {
    fade(*messageUi, 0, stayDuration).OnComplete([messageUi] {
      messageUi->gameObject().SetActive(false);
    });
  });
}
