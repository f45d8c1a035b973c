// The garage's price file (config/shop_prices.json): any bytes. Whatever it
// holds, the shop gets six prices of each kind, pack 0 free.
#include "frontend/shop_prices.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::Text(data, size);
  const ShopPrices prices = ParseShopPrices(&text, "fuzz.json");
  for (const auto* list : {&prices.vehiclePacks, &prices.trailPacks})
    if (list->size() != 6 || list->front() != 0) fuzz_support::Broken("a price list out of shape");
  for (const auto* list : {&prices.vehiclePacks, &prices.trailPacks})
    for (int price : *list)
      if (price < 0) fuzz_support::Broken("a negative price");
  return 0;
}
