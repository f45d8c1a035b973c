/*
 * Lays JSON text over a base configuration. Each read helper takes the current values, changes
 * those whose keys are present and throws on a bad one. ParseAdNetworksConfig turns the exception
 * into an empty result with a message. It works on a copy, so the caller's base stays as it was
 * and a half-read configuration is never returned.
 */
#include "platform/ads_sim/ad_sim_config.h"

#include <stdexcept>

#include "platform/json_text.h"

namespace platform {
namespace {

using nlohmann::json;

// The longest wait the simulation takes: an hour of real time, seconds.
// Anything longer is a typing error (1e300 once read as infinity).
constexpr double kMaxSeconds = 3600;

// A value out of range is refused rather than clamped: 3601 throws, and the message names the key.
float readSeconds(const json& object, const char* key, float fallback) {
  if (!object.contains(key)) return fallback;
  const auto value = NumberWithin(object.at(key), 0, kMaxSeconds);
  if (!value) throw std::invalid_argument(std::string(key) + " must be 0 to 3600 seconds");
  return static_cast<float>(*value);
}

// base is a copy that gets overlaid field by field: {"fillRate": 0.5} changes the rate and keeps
// the latency, on-screen time and watchedToEnd of base.
AdUnitBehaviour readBehaviour(const json& object, AdUnitBehaviour base) {
  if (!object.is_object()) throw std::invalid_argument("a unit's behaviour must be an object");
  if (object.contains("fillRate")) {
    const auto rate = NumberWithin(object.at("fillRate"), 0, 1);
    if (!rate) throw std::invalid_argument("fillRate must lie between 0 and 1");
    base.fillRate = static_cast<float>(*rate);
  }
  base.loadLatency = readSeconds(object, "loadLatency", base.loadLatency);
  base.onScreenTime = readSeconds(object, "onScreenTime", base.onScreenTime);
  // get<bool> throws on anything but a JSON boolean, so 1 or "true" is refused;
  // ParseAdNetworksConfig catches that exception too.
  if (object.contains("watchedToEnd")) base.watchedToEnd = object.at("watchedToEnd").get<bool>();
  return base;
}

RemoteConfigBehaviour readRemote(const json& object, RemoteConfigBehaviour base) {
  if (!object.is_object()) throw std::invalid_argument("remoteConfig must be an object");
  if (object.contains("reachable")) base.reachable = object.at("reachable").get<bool>();
  base.fetchLatency = readSeconds(object, "fetchLatency", base.fetchLatency);
  if (object.contains("values")) {
    if (!object.at("values").is_object())
      throw std::invalid_argument("remoteConfig.values must be an object");
    // The values replace those of base as a whole; keys present only in base are gone afterwards.
    base.values = object.at("values");
  }
  return base;
}

void readInto(const json& root, AdNetworksConfig& config) {
  if (!root.is_object()) throw std::invalid_argument("the configuration must be an object");
  if (root.contains("seed")) {
    // Read as it stands: a float (1e300) or a negative number has no
    // unsigned value, and converting one is undefined.
    const json& seed = root.at("seed");
    if (!seed.is_number_unsigned())
      throw std::invalid_argument("seed must be a whole number from 0 to 18446744073709551615");
    config.seed = seed.get<uint64_t>();
  }
  config.initLatency = readSeconds(root, "initLatency", config.initLatency);
  if (root.contains("secondaryInitSucceeds"))
    config.secondaryInitSucceeds = root.at("secondaryInitSucceeds").get<bool>();
  // Units written before "defaults" must still build on the new defaults.
  if (root.contains("defaults"))
    config.defaults = readBehaviour(root.at("defaults"), config.defaults);
  if (root.contains("units")) {
    const json& units = root.at("units");
    if (!units.is_object()) throw std::invalid_argument("units must be an object");
    // A unit that base already describes is overlaid on its own entry, a new one on the defaults.
    // The right side of the assignment is evaluated before units[unitId] inserts, so a new id is
    // still unknown to behaviourOf. With a default loadLatency of 1, {"v": {"fillRate": 0.5}}
    // gives v a rate of 0.5 and a latency of 1.
    for (const auto& [unitId, behaviour] : units.items())
      config.units[unitId] = readBehaviour(behaviour, config.behaviourOf(unitId));
  }
  // Ids are added to those of base; a file cannot take one away.
  if (root.contains("testUnits"))
    for (const auto& unitId : root.at("testUnits"))
      config.testUnits.insert(unitId.get<std::string>());
  if (root.contains("rewardedPlacements"))
    for (const auto& placementId : root.at("rewardedPlacements"))
      config.rewardedPlacements.insert(placementId.get<std::string>());
  if (root.contains("remoteConfig"))
    config.remote = readRemote(root.at("remoteConfig"), config.remote);
}

}  // namespace

// The reference points into this configuration, so it must not outlive it or the unit's entry.
const AdUnitBehaviour& AdNetworksConfig::behaviourOf(const std::string& unitId) const {
  auto it = units.find(unitId);
  return it == units.end() ? defaults : it->second;
}

std::optional<AdNetworksConfig> ParseAdNetworksConfig(const std::string& text,
                                                      const AdNetworksConfig& base,
                                                      std::string* error) {
  AdNetworksConfig config = base;
  const std::optional<json> doc = ParseJson(text, error);
  if (!doc) return std::nullopt;
  try {
    readInto(*doc, config);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  return config;
}

}  // namespace platform
