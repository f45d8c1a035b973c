/*
 * Flashes a stand's light and repaints its price. The light goes out through a delayed call found
 * by name, so the name given to Invoke must also stand in the operations table.
 */
#include "lot/start_point.h"

#include "lot/lot_names.h"
#include "lot/price_tag.h"
#include "platform/render.h"

void StartPoint::StartLightDecision(platform::Color color) {
  platform::GameObject* light = ColorObj.get();
  if (!light) return;
  if (auto* mesh = light->GetComponent<platform::MeshRenderer>()) mesh->color = color;
  light->SetActive(true);
  Invoke(lot_names::kDisableColorObj, kLightSeconds);
}

void StartPoint::disableColorObj() {
  if (platform::GameObject* light = ColorObj.get()) light->SetActive(false);
}

void StartPoint::setPurchaseStatusText() {
  price_tag::Refresh(world(), priceObj.get(), PriceText.get(), StandPrice);
}

void StartPoint::OnEnable() {
  if (PriceText) setPurchaseStatusText();
}

const platform::NamedOperations* StartPoint::operations() const {
  // Built once and shared by all stands, since it holds member functions and no object.
  static const auto table = platform::NamedOperations::of<StartPoint>({
      {lot_names::kDisableColorObj, &StartPoint::disableColorObj},
  });
  return &table;
}
