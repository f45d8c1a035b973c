#pragma once
// Notices when the car's path-finding agent has reached the end of its
// path and, when that drive was to a parking spot, tells the car
// (ParkingDoneAtPlace). Also feeds the car's speed to its animation
// controller.
#include "platform/component.h"

class ArrivalWatcher : public platform::Component {
 public:
  // True while the current drive ends at a parking spot.
  bool isReachedParkingDes = false;

  void OnEnable() override;
  void Update() override;

 private:
  void targetReached();
  // Whether the agent reported the end of its path on the previous frame.
  bool atDestination_ = false;
};
