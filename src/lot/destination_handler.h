#pragma once
// A parking spot: its number and special types, state, the markers a car
// parks at and leaves by, its price tag (shown while it is the next spot
// for sale), its markings and the light that flashes on a tap.
#include "lot/lot_enums.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui.h"

class DestinationHandler : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;

  // How long the tap light stays, seconds.
  static constexpr float kLightSeconds = 0.2f;

  ObjectRef priceObj;
  platform::Ref<platform::Text> priceText;
  // The number sign (and special sign), shown once owned.
  ObjectRef numObj;
  int ParkPointPrice = 0;
  ObjectRef LineObjsToEnable;
  // The type is named with :: inside the class: the field has its name.
  ::Destinationtype Destinationtype = ::Destinationtype::None;
  ::Destinationtype SecondryDestinationtype = ::Destinationtype::None;
  CurrentParkState Parkingsituation = CurrentParkState::NotPurchased;
  DestinationSides DestinationSide = DestinationSides::None;
  // Parking position; its rotation is the parked rotation.
  ObjectRef ParkingPointPos;
  // Where a paid car backs out to.
  ObjectRef ExitBackwordPos;
  // Where a leaving car drives.
  ObjectRef AfterParkSituationComPos;
  // Where a car that has left is put back.
  ObjectRef initialStartingPos;
  ObjectRef ColorObj;
  bool isUnlocked = false;

  // Shows the light in `color` for 0.2 s.
  void DestinationLightDecision(platform::Color color);
  void disableColorObj();
  // Cash-changed subscriber: the price in red when cash is short, else white.
  void checkPurchaseStatus();

  void OnEnable() override;
  const platform::NamedOperations* operations() const override;
};
