#pragma once
// Scene art: each time its object is shown it shakes the object's scale
// and hides the object again a moment later.
#include "platform/component.h"

class ShakingArm : public platform::Component {
 public:
  // The shake, seconds and strength; the hiding, seconds after the show.
  static constexpr float kShakeSeconds = 0.6f;
  static constexpr float kStrength = 0.75f;
  static constexpr int kVibrato = 10;
  static constexpr float kRandomness = 30;
  static constexpr float kHideAfter = 0.65f;

  void OnEnable() override;
  void hideObject();
  const platform::NamedOperations* operations() const override;
};
