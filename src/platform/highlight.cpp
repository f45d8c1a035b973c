/*
 * Stores the outline's mode, colours and flash start, and works out the colour only when asked for
 * a given time, so flashing needs no update per frame.
 */
#include "platform/highlight.h"

#include <cmath>

#include "platform/world.h"

namespace platform {

void OutlineHighlight::ConstantOn(Color color) {
  mode = Constant;
  color1 = color;
  color2 = color;
}

void OutlineHighlight::FlashingOn(Color c1, Color c2, float freq) {
  mode = Flashing;
  color1 = c1;
  color2 = c2;
  frequency = freq;
  flashStartedAt_ = world().time().unscaledTime;
}

void OutlineHighlight::Off() {
  mode = None;
}

Color OutlineHighlight::colorAt(double unscaledSeconds) const {
  switch (mode) {
    case Constant:
      return color1;
    case Flashing: {
      // Periods since FlashingOn: at 2 Hz, 0.25 s gives 0.5, where the swing reaches color2.
      const double phase = (unscaledSeconds - flashStartedAt_) * frequency;
      // A cosine swing: colour 1 at the start of each period, colour 2 half-way.
      const float t = static_cast<float>(0.5 - 0.5 * std::cos(2 * kPi * phase));
      return Lerp(color1, color2, t);
    }
    case None:
      break;
  }
  return Color::clear();
}

}  // namespace platform
