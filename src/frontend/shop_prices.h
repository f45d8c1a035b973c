#pragma once
// The garage's list prices in coins, six vehicle packs and six trail packs in
// shop order, read from "config/shop_prices.json" in the assets folder. Pack
// 0 of each kind is owned from the start, so its price is 0. A missing file
// or a list that is not six whole numbers from 0 up (pack 0 at 0): one log
// line naming the file and the field, and the built-in prices of that kind.
#include <string>
#include <vector>

struct ShopPrices {
  std::vector<int> vehiclePacks;
  std::vector<int> trailPacks;
};

ShopPrices BuiltInShopPrices();
// Reads `text` (the file's content, or null when it cannot be read) as the
// price file at `path`.
ShopPrices ParseShopPrices(const std::string* text, const std::string& path);
// The shipped file.
ShopPrices LoadShopPrices();
