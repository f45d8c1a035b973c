/*
 * Each late update works out the canvas width from the window's pixels, chooses wide or tall from
 * it and rewrites both rectangles in full. Nothing is kept between frames, so a window made tall
 * again loses the columns' offset and scale.
 */
#include "frontend/landscape_columns.h"

#include <algorithm>

#include "platform/world.h"

// At 1920x1080 the factor is min(3.56, 1.125), so the canvas is about 1707 wide and two columns
// fit.
float LandscapeColumns::CanvasWidth(int width, int height) {
  const float w = static_cast<float>(std::max(width, 1));
  const float h = static_cast<float>(std::max(height, 1));
  return w / std::min(w / kReferenceWidth, h / kReferenceHeight);
}

void LandscapeColumns::place(platform::RectTransform& column, float x, float raise,
                             bool wide) const {
  column.anchorMin = {wide ? 0.5f : 0.0f, 0};
  column.anchorMax = {wide ? 0.5f : 1.0f, 1};
  column.sizeDelta = {wide ? kReferenceWidth : 0.0f, 0};
  column.anchoredPosition = wide ? platform::Vec2{x, raise} : platform::Vec2{0, 0};
  const float scale = wide ? wideScale : 1;
  column.transform().localScale = {scale, scale, 1};
}

// After the frame's updates, so a window resized this frame is laid out
// before it is drawn.
void LandscapeColumns::LateUpdate() {
  const platform::Screen& screen = world().screen();
  const float canvasWidth = CanvasWidth(screen.width, screen.height);
  const bool wide = Wide(canvasWidth);
  if (platform::RectTransform* l = left.get()) place(*l, -canvasWidth / 4, leftRaise, wide);
  if (platform::RectTransform* r = right.get()) place(*r, canvasWidth / 4, rightRaise, wide);
}
