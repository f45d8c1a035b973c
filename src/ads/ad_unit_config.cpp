/*
 * Reads the ad unit file into an AdUnitConfig and shares one copy per world. AdUnits is the cached
 * entry point; on first use it loads the file and hands the text to ParseAdUnitConfig, which can
 * also be called alone. The readers below signal bad values by throwing, and the parser turns that
 * into an empty result with a message. A file that cannot be used yields a default configuration,
 * so callers of AdUnits get an object either way.
 */
#include "ads/ad_unit_config.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {

using nlohmann::json;

constexpr const char* kTestAds = "TestAds";
constexpr const char* kLiveAds = "LiveAds";
constexpr const char* kAdmob = "Admob";
constexpr const char* kAlt = "Alt";

// A missing key gives an empty string, but a present value of another type, such as a number or
// null, throws and so rejects the whole configuration.
std::string text(const json& object, const char* key) {
  if (!object.is_object() || !object.contains(key)) return {};
  return object.at(key).get<std::string>();
}

// Returns a reference, so the empty fallback is static and root must outlive the result. A root
// that is not an object contains no keys and also gives the fallback: "primary": 5 reads as if all
// its ids were missing.
const json& section(const json& root, const char* key) {
  static const json kEmpty = json::object();
  return root.contains(key) ? root.at(key) : kEmpty;
}

// Without the key the result is TestAds, so live units need an explicit choice. Matching is exact:
// "liveads" throws instead of falling back to the default.
AdType readAdType(const json& root) {
  const std::string value = root.value("adType", std::string(kTestAds));
  if (value == kTestAds) return AdType::TestAds;
  if (value == kLiveAds) return AdType::LiveAds;
  throw std::invalid_argument("adType must be \"TestAds\" or \"LiveAds\"");
}

AdPriority readAdPriority(const json& root) {
  const std::string value = root.value("adPriority", std::string(kAdmob));
  if (value == kAdmob) return AdPriority::Admob;
  if (value == kAlt) return AdPriority::Alt;
  throw std::invalid_argument("adPriority must be \"Admob\" or \"Alt\"");
}

void readPrimary(const json& primary, AdUnitConfig& config) {
  const json& test = section(primary, "test");
  // These initialisers are positional and all strings, so a reordered struct member would still
  // compile but receive another unit's id. Keep each list in the order of its struct.
  config.test = {text(test, "appId"), text(test, "banner"), text(test, "interstitial"),
                 text(test, "rewarded"), text(test, "appOpen")};
  const json& live = section(primary, "live");
  config.live = {text(live, "appId"),
                 text(live, "bannerTwoGb"),
                 text(live, "interstitialTwoGb"),
                 text(live, "bannerAboveTwoGb"),
                 text(live, "interstitialAboveTwoGb"),
                 text(live, "rewarded"),
                 text(live, "appOpen"),
                 text(live, "nativeBannerAndroid"),
                 text(live, "nativeBannerIos")};
  const json& floors = section(primary, "waterfall");
  config.waterfall = {text(floors, "interstitialHigh"), text(floors, "interstitialMedium"),
                      text(floors, "interstitial"),     text(floors, "bannerHigh"),
                      text(floors, "bannerMedium"),     text(floors, "banner"),
                      text(floors, "bannerBig"),        text(floors, "rewardedHigh"),
                      text(floors, "rewardedMedium"),   text(floors, "rewarded"),
                      text(floors, "appOpen")};
}

void readSecondary(const json& secondary, AdUnitConfig& config) {
  config.secondary = {text(secondary, "gameId"), text(secondary, "interstitialPlacement"),
                      text(secondary, "rewardedPlacement")};
}

AdUnitConfig loadFromAssets() {
  const std::string path = platform::AssetsDirectory() + "/" + kAdUnitConfigFile;
  const auto content = platform::ReadFile(path);
  // This message stands only when the file gives no content; otherwise the parser replaces it with
  // its own reason.
  std::string error = "cannot be read";
  if (content) {
    if (auto config = ParseAdUnitConfig(*content, &error)) return *config;
  }
  platform::Debug::LogError("ads: unit configuration " + path + " " + error);
  return {};
}

}  // namespace

std::optional<AdUnitConfig> ParseAdUnitConfig(const std::string& content, std::string* error) {
  const std::optional<json> parsed = platform::ParseJson(content, error);
  if (!parsed) return std::nullopt;
  try {
    const json& root = *parsed;
    if (!root.is_object()) throw std::invalid_argument("the configuration must be an object");
    // Filled locally and returned only once every reader has succeeded, so a caller never sees a
    // half-read configuration.
    AdUnitConfig config;
    config.adType = readAdType(root);
    config.adPriority = readAdPriority(root);
    readPrimary(section(root, "primary"), config);
    readSecondary(section(root, "secondary"), config);
    return config;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

const AdUnitConfig& AdUnits(platform::World& world) {
  auto config = world.shared<AdUnitConfig>();
  if (!config) {
    // The default from a failed load is cached too, so the file is not retried and the error is
    // logged once per world.
    config = std::make_shared<AdUnitConfig>(loadFromAssets());
    world.setShared(config);
  }
  // The reference outlives the local pointer because the world holds a share of the configuration.
  return *config;
}
