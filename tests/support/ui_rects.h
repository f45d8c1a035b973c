// Rectangle checks shared by the layout tests. `slack` (pixels) lets rects
// that only touch, or stick out by rounding, pass.
#pragma once

#include <string>

#include "platform/game_object.h"
#include "platform/render/ui_layout.h"

namespace testing_support {

inline bool Overlaps(const platform::UiRect& a, const platform::UiRect& b, float slack = 0) {
  return a.min.x < b.max.x - slack && b.min.x < a.max.x - slack && a.min.y < b.max.y - slack &&
         b.min.y < a.max.y - slack;
}

inline bool Inside(const platform::UiRect& inner, const platform::UiRect& outer, float slack = 0) {
  return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
         inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

// "Name [x0, y0 .. x1, y1]", whole pixels.
inline std::string Describe(const platform::UiNode& n) {
  auto px = [](float v) { return std::to_string(static_cast<int>(v)); };
  return n.object->name + " [" + px(n.rect.min.x) + ", " + px(n.rect.min.y) + " .. " +
         px(n.rect.max.x) + ", " + px(n.rect.max.y) + "]";
}

}  // namespace testing_support
