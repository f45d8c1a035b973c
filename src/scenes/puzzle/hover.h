#pragma once
// Keeps its object bobbing over where it was placed and turning slowly: a
// marker over the board that the eye finds at once. Game time: it stands
// still while the game is paused.
#include "platform/component.h"
#include "platform/math.h"

class Hover : public platform::Component {
 public:
  // Height of the bob, metres, and bobs per second (Hz).
  float amplitude = 0.25f;
  float frequency = 1.2f;
  // Turning speed, degrees per second.
  float spin = 60;
  // The turn is in the world, not from the parent: a sign over a walker
  // keeps reading the same way whichever way the walker faces.
  bool worldYaw = false;

  void Start() override;
  void Update() override;

 private:
  platform::Vec3 base_{0, 0, 0};
};
