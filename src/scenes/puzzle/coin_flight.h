#pragma once
// The win's coins flying to the counter: each time the completion panel is
// shown, once its content has risen into place, a handful of coins spring
// from `from` and fly one after another to `to`, the coin beside the
// player's total, while it counts up. Real time, drawn over the panel.
#include "platform/component.h"
#include "platform/object.h"

class CoinFlight : public platform::Component {
 public:
  // Where the coins start and land: widgets of the same panel.
  platform::Ref<platform::GameObject> from;
  platform::Ref<platform::GameObject> to;
  int coins = 8;
  // Before the first coin, between two, and each one's flight, seconds.
  float delay = 0.4f;
  float stagger = 0.08f;
  float seconds = 0.55f;

  void OnEnable() override;
};
