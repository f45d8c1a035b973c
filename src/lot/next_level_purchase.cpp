/*
 * Repaints the next level's price when the offer is enabled or cash changes.
 */
#include "lot/next_level_purchase.h"

#include "lot/price_tag.h"

void NextLevelPurchase::setPurchaseStatusText() {
  price_tag::Refresh(world(), priceObj.get(), PriceText.get(), nextLevelPrice);
}

void NextLevelPurchase::OnEnable() {
  if (PriceText) setPurchaseStatusText();
}
