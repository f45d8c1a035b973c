/*
 * Lays the shipped JSON file over a full set of defaults, key by key, and hands the result to the
 * simulated ad service. The defaults are the base, so the service gets the same keys whatever the
 * file holds. A bad file or value costs a log line, never the start-up of the service's values.
 */
#include "ads/remote_config_values.h"

#include "ads/ads_remote_config_manager.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/log.h"

namespace {

constexpr const char* kValuesFile = "/config/remote_config.json";
// Largest ad-jump step accepted.
constexpr long long kMaxAdJump = 100;
// Longest interval between full-screen ads accepted, seconds (an hour).
constexpr long long kMaxAdInterval = 3600;

using M = AdsRemoteConfigManager;

// The type is tested before the value is read, because `get` throws on a string or null. For
// AdJump 2 passes, while 2.0 and 101 do not. A key without its own branch counts as an on/off
// flag, so a new numeric key needs one here.
bool usable(const std::string& key, const nlohmann::json& v) {
  if (key == M::kAdJumpKey)
    return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= kMaxAdJump;
  if (key == M::kAdIntervalKey)
    return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= kMaxAdInterval;
  return v.is_boolean() ||
         (v.is_number_integer() && (v.get<long long>() == 0 || v.get<long long>() == 1));
}

}  // namespace

nlohmann::json BuiltInRemoteConfigValues() {
  return {{M::kBannerShowKey, M::kBannerShowStoredDefault},
          {M::kHideAllAdsKey, M::kHideAllAdsStoredDefault},
          {M::kGameplayKey, M::kGameplayStoredDefault},
          {M::kNativeKey, M::kNativeStoredDefault},
          {M::kAdJumpKey, M::kAdJumpStoredDefault},
          {M::kAdIntervalKey, M::kAdIntervalStoredDefault}};
}

nlohmann::json ParseRemoteConfigValues(const std::string* text, const std::string& path) {
  nlohmann::json values = BuiltInRemoteConfigValues();
  if (!text) {
    platform::Debug::LogError("remote config: " + path + " cannot be read; using the defaults");
    return values;
  }
  std::string error;
  const auto json = platform::ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    platform::Debug::LogError("remote config: " + path + " is not a JSON object (" +
                              (json ? "another value" : error) + "); using the defaults");
    return values;
  }
  // Walks the defaults, so keys found only in the file are ignored. `fallback` refers into
  // `values`: with AdJump 500 and AdInterval 60, the first keeps its default and the second
  // becomes 60.
  for (auto& [key, fallback] : values.items()) {
    const auto it = json->find(key);
    if (it != json->end() && usable(key, *it)) {
      fallback = *it;
      continue;
    }
    platform::Debug::LogError("remote config: " + path + " field \"" + key +
                              (it == json->end() ? "\" is missing" : "\" has no usable value") +
                              "; using its default");
  }
  return values;
}

void PublishRemoteConfigValues(platform::World& world) {
  platform::AdNetworks& networks = platform::AdNetworksOf(world);
  // Checked before the file is read, so configured values also spare the log lines.
  if (!networks.simulation->config().remote.values.empty()) return;
  const std::string path = platform::AssetsDirectory() + kValuesFile;
  const auto text = platform::ReadFile(path);
  networks.remoteConfig.setServerValues(ParseRemoteConfigValues(text ? &*text : nullptr, path));
}
