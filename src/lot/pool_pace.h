#pragma once
// On a car whose pool has its own pace: how fast its patience drains on a
// stand and its paying bar fills in a bay, per second. The stand manager
// hands these to the car instead of the level's values; unset, the level's.
#include <optional>

#include "platform/component.h"

class PoolPace : public platform::Component {
 public:
  std::optional<float> SpeedToDecreaseFillerAtStand;
  std::optional<float> SpeedToinreaseFillerAtPark;
};
