#pragma once
// Scene art: turns its object about its own axes at a steady rate.
#include "platform/component.h"

class RotationController : public platform::Component {
 public:
  // Degrees per second about x, y and z.
  float speedX = 20;
  float speedY = 40;
  float speedZ = 80;

  void Update() override;
};
