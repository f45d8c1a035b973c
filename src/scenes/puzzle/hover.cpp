/*
 * Bobs the object on a sine wave about its starting local position and sets its yaw from game
 * time, so neither motion accumulates drift.
 */
#include "scenes/puzzle/hover.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/world.h"

void Hover::Start() {
  base_ = transform().localPosition;
}

void Hover::Update() {
  const float t = world().time().time;
  transform().localPosition =
      base_ + platform::Vec3{0, amplitude * std::sin(t * frequency * 2 * platform::kPi), 0};
  // Wrapped to one turn: at 60 degrees per second, 7 s gives 420, so 60.
  const platform::Vec3 turn{0, std::fmod(t * spin, 360.0f), 0};
  if (worldYaw)
    transform().setEulerAngles(turn);
  else
    transform().setLocalEulerAngles(turn);
}
