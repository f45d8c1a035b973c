#pragma once
// A start stand: where arriving cars wait to be sent. Its state, its car,
// its price tag (shown while it is the next stand for sale) and the light
// that flashes when it is selected.
#include "lot/lot_enums.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui.h"

class CarHandler;

class StartPoint : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;

  // How long the selection light stays, seconds.
  static constexpr float kLightSeconds = 0.4f;

  int StandPrice = 0;
  ObjectRef priceObj;
  platform::Ref<platform::Text> PriceText;
  ObjectRef BorderLinesToEnable;
  // Its mesh's colour is set at each flash.
  ObjectRef ColorObj;
  CurrentParkState CurrentStandSituation = CurrentParkState::NotPurchased;
  // Where an arriving car starts its glide (position and rotation).
  ObjectRef StartMovingPos;
  // Where the car stands.
  ObjectRef EndCarStandPos;
  bool isUnlocked = false;
  platform::Ref<CarHandler> CurrentCar;

  // Shows the light in `color` for 0.4 s.
  void StartLightDecision(platform::Color color);
  void disableColorObj();
  // Cash-changed subscriber: the price in red when cash is short, else white.
  void setPurchaseStatusText();

  void OnEnable() override;
  const platform::NamedOperations* operations() const override;
};
