#pragma once
// What a pedestrian hit looks like: the moment a vehicle knocks a
// pedestrian down, an impact bursts where the pedestrian stands and the
// level camera (this component's object) shakes, dying down over
// `seconds`, before the offer or the failure panel appears. It watches the
// vehicles; the rules of the hit are the vehicle's own.
#include <set>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/object_template.h"

class HitFeedback : public platform::Component {
 public:
  // The vehicles' container.
  platform::Ref<platform::GameObject> vehicles;
  // The burst at the pedestrian.
  platform::ObjectTemplate impact;
  // Shake: how long, seconds; how far at first, metres; shakes per second.
  float seconds = 0.45f;
  float strength = 0.45f;
  float frequency = 24;

  void LateUpdate() override;

 private:
  void shake();
  std::set<const platform::Object*> seen_;
  bool shaking_ = false;
  double shakeStart_ = 0;
  platform::Vec3 rest_{0, 0, 0};
};
