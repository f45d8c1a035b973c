#pragma once
// The occupancy sensor on a vehicle's exit point: tells whether another
// vehicle is passing there, so a vehicle about to leave can wait for it.
#include "platform/component.h"

class StayScript : public platform::Component {
 public:
  // A collider tagged "Draggable" is inside the sensor's trigger volume.
  bool stayFlag = false;

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};
