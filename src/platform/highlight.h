#pragma once
// The outline-highlight kit: an outline around an object's meshes (its own and
// its children's), either steady in one colour or flashing between two. The
// outlines are drawn only by cameras whose object carries an OutlineRenderer,
// the kit's renderer attached to the camera.
#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class OutlineHighlight : public Component {
 public:
  enum Mode { None, Flashing, Constant };

  Mode mode = None;
  // The steady colour, or the first of the two flashing colours.
  Color color1 = Color::white();
  // The second flashing colour.
  Color color2 = Color::white();
  // Flashes per second (Hz): one full swing from colour 1 to 2 and back.
  float frequency = 1;

  // Keeps the outline on in `color` at full strength from now on.
  void ConstantOn(Color color);
  // Swings the outline between `c1` and `c2`, `freq` times per second,
  // starting at `c1` now.
  void FlashingOn(Color c1, Color c2, float freq);
  // No outline.
  void Off();

  // The outline's colour at real time `unscaledSeconds` (the clock of the
  // world's Time::unscaledTime); clear when off. Flashing runs on real time so
  // that it keeps going while the game is paused.
  Color colorAt(double unscaledSeconds) const;

 private:
  double flashStartedAt_ = 0;
};

// The kit's renderer: a marker on a camera's object; that camera draws the
// outlines of every active OutlineHighlight.
class OutlineRenderer : public Component {};

}  // namespace platform
