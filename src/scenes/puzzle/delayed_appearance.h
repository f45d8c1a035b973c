#pragma once
// An offer that lets the moment before it be seen: each time its panel is
// shown, the panel (a canvas group) stays clear for `delay` seconds, then
// fades in over `seconds`, on real time. It keeps presses from the board
// from the start. The revive offer lets the player see the hit first.
#include "platform/component.h"

class DelayedAppearance : public platform::Component {
 public:
  float delay = 0.5f;
  float seconds = 0.25f;

  void OnEnable() override;
};
