/*
 * Reads two price lists from a JSON file, starting from the built-in prices and replacing a list
 * only when it passes every check. LoadShopPrices fetches the text and ParseShopPrices does the
 * rest, so parsing also works on text from elsewhere. The failures handled here are logged and
 * still give a full set of prices.
 */
#include "frontend/shop_prices.h"

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/log.h"

namespace {

constexpr const char* kPricesFile = "/config/shop_prices.json";
constexpr size_t kPacks = 6;
// Dearest pack accepted, coins: a price past it is a typing error.
constexpr long long kMaxPrice = 1'000'000;

bool readList(const nlohmann::json& root, const char* field, std::vector<int>& out) {
  const auto it = root.find(field);
  if (it == root.end() || !it->is_array() || it->size() != kPacks) return false;
  std::vector<int> prices;
  for (const auto& v : *it) {
    // The type is checked before the value is read, so 1500.5 or a quoted number is refused rather
    // than converted. The range is checked before the narrowing to int.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > kMaxPrice)
      return false;
    prices.push_back(static_cast<int>(v.get<long long>()));
  }
  if (prices.front() != 0) return false;
  // The caller's list is written only here, so a refused list leaves it as it was.
  out = std::move(prices);
  return true;
}

}  // namespace

ShopPrices BuiltInShopPrices() {
  return {{0, 1500, 3000, 4500, 6000, 8000}, {0, 1000, 2000, 3000, 4000, 5000}};
}

ShopPrices ParseShopPrices(const std::string* text, const std::string& path) {
  ShopPrices prices = BuiltInShopPrices();
  if (!text) {
    platform::Debug::LogError("shop prices: " + path +
                              " cannot be read; using the built-in prices");
    return prices;
  }
  std::string error;
  const auto json = platform::ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    platform::Debug::LogError("shop prices: " + path + " is not a JSON object (" +
                              (json ? "another value" : error) + "); using the built-in prices");
    return prices;
  }
  // Each list is judged alone: a bad trailPacks still lets the file's vehiclePacks through.
  for (auto [field, list] : {std::pair{"vehiclePacks", &prices.vehiclePacks},
                             std::pair{"trailPacks", &prices.trailPacks}}) {
    if (!readList(*json, field, *list))
      platform::Debug::LogError("shop prices: " + path + " field \"" + field +
                                "\" is not six prices from 0 coins up with pack 0 at 0; using "
                                "the built-in prices");
  }
  return prices;
}

ShopPrices LoadShopPrices() {
  const std::string path = platform::AssetsDirectory() + kPricesFile;
  const auto text = platform::ReadFile(path);
  return ParseShopPrices(text ? &*text : nullptr, path);
}
