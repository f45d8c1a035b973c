#pragma once
// Paints a vehicle once it is set up: its kept body takes a colour of that
// body's pack palette, chosen by the vehicle's place among the lot's
// vehicles, so that no two of a lot look alike in a row. The car-out
// vehicle keeps its own colours (the ambulance white, the police navy).
// This stands in for the challenges' single-colour materials as well, which
// left a challenge's lot almost all white.
#include "platform/component.h"

class VehiclePaint : public platform::Component {
 public:
  void Update() override;

 private:
  void paint();
};
