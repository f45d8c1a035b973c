#pragma once
// The offer of the next lot level, shown once every spot of the level is owned.
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui.h"

class NextLevelPurchase : public platform::Component {
 public:
  int nextLevelPrice = 0;
  // The tag with its purchase button (whose parent carries this component).
  platform::Ref<platform::GameObject> priceObj;
  platform::Ref<platform::Text> PriceText;

  // Cash-changed subscriber: the price in red when cash is short, else white.
  void setPurchaseStatusText();
  void OnEnable() override;
};
