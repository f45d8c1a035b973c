#pragma once
// Lays a screen out in two columns side by side when the window is wide
// enough for two portrait columns, and as one column otherwise: the two
// column widgets fill their parent in a tall window and stand left and right
// of the middle, each a reference screen wide, in a wide one (where each may
// also move up or down). What sits in a column keeps its place in it.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui.h"

class LandscapeColumns : public platform::Component {
 public:
  // The interface's reference screen, pixels (the canvas keeps it on the
  // screen's shorter side).
  static constexpr float kReferenceWidth = 540, kReferenceHeight = 960;

  platform::Ref<platform::RectTransform> left;
  platform::Ref<platform::RectTransform> right;
  // How far each column moves up in a wide window, reference pixels.
  float leftRaise = 0;
  float rightRaise = 0;
  // How much larger both are drawn in a wide window, where there is room.
  float wideScale = 1;

  // The canvas width of a screen `width` x `height` pixels, reference pixels.
  static float CanvasWidth(int width, int height);
  // Two columns fit side by side on this canvas.
  static bool Wide(float canvasWidth) { return canvasWidth >= 2 * kReferenceWidth; }

  void LateUpdate() override;

 private:
  void place(platform::RectTransform& column, float x, float raise, bool wide) const;
};
