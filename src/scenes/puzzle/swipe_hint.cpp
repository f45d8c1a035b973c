/*
 * Moves the hint along local z in a repeating glide and pause, on unscaled time counted from its
 * last showing.
 */
#include "scenes/puzzle/swipe_hint.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/world.h"

void SwipeHint::OnEnable() {
  // Taken once only, because Update overwrites localPosition and a second reading would shift the
  // base.
  if (!placed_) base_ = transform().localPosition;
  placed_ = true;
  startedAt_ = world().time().unscaledTime;
}

void SwipeHint::Update() {
  const double period = glideSeconds + pauseSeconds;
  const float t = static_cast<float>(std::fmod(world().time().unscaledTime - startedAt_, period));
  // With the defaults a cycle is 1.4 seconds: at 0.45 the offset is 0.4, and from 0.9 it stays at
  // 2.
  const float along = std::min(t / glideSeconds, 1.0f);
  // Eased, as a finger's swipe speeds up and slows down.
  const float eased = 0.5f - 0.5f * std::cos(along * platform::kPi);
  transform().localPosition = base_ + platform::Vec3{0, 0, from + distance * eased};
}
