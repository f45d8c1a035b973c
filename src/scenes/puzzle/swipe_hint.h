#pragma once
// The first level's pointing hand showing the swipe: it glides along its
// vehicle's axis from behind the roof to beyond the bonnet, waits a moment
// and starts again, for as long as it is shown.
#include "platform/component.h"
#include "platform/math.h"

class SwipeHint : public platform::Component {
 public:
  // Where a glide starts and how far it goes along local +z, metres.
  float from = -1.2f;
  float distance = 3.2f;
  // A glide, then the pause before the next, seconds.
  float glideSeconds = 0.9f;
  float pauseSeconds = 0.5f;

  void OnEnable() override;
  void Update() override;

 private:
  platform::Vec3 base_{0, 0, 0};
  bool placed_ = false;
  double startedAt_ = 0;
};
