#pragma once
// A panel's entrance: each time it is shown, its content (every child)
// rises into place from below the screen in `seconds`, slowing as it
// arrives, on real time. The dimmed backdrop (the panel itself)
// stays where it is.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

class SlideIn : public platform::Component {
 public:
  // How far below its place the content starts, reference pixels, and how
  // long the rise takes, seconds.
  float drop = 700;
  float seconds = 0.35f;

  void OnEnable() override;

 private:
  // The children's places as built, taken on the first showing.
  std::vector<platform::Vec3> places_;
};
