/*
 * Handles the visible side of a parking spot: a tap lights its marker in a given colour and a
 * delayed call by name puts it out, while the price tag is refreshed on enabling and whenever the
 * cash-changed notification reaches checkPurchaseStatus.
 */
#include "lot/destination_handler.h"

#include "lot/lot_names.h"
#include "lot/price_tag.h"
#include "platform/render.h"

void DestinationHandler::DestinationLightDecision(platform::Color color) {
  platform::GameObject* light = ColorObj.get();
  if (!light) return;
  if (auto* mesh = light->GetComponent<platform::MeshRenderer>()) mesh->color = color;
  light->SetActive(true);
  Invoke(lot_names::kDisableColorObj, kLightSeconds);
}

void DestinationHandler::disableColorObj() {
  if (platform::GameObject* light = ColorObj.get()) light->SetActive(false);
}

void DestinationHandler::checkPurchaseStatus() {
  price_tag::Refresh(world(), priceObj.get(), priceText.get(), ParkPointPrice);
}

void DestinationHandler::OnEnable() {
  // A spot without a price label has nothing to refresh.
  if (priceText) checkPurchaseStatus();
}

const platform::NamedOperations* DestinationHandler::operations() const {
  // Invoke() in DestinationLightDecision() finds the method through this name; without the entry
  // the light would stay on.
  static const auto table = platform::NamedOperations::of<DestinationHandler>({
      {lot_names::kDisableColorObj, &DestinationHandler::disableColorObj},
  });
  return &table;
}
