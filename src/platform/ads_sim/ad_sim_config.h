#pragma once
// How the simulated ad networks and the remote-configuration service behave,
// read from a JSON file ("ads-sim.json" in the data directory, or a file the
// app names). Every field may be left out; the defaults fill every ad
// after half a second and keep it on screen for five.
//
//   {
//     "seed": 7,
//     "initLatency": 0.2,
//     "secondaryInitSucceeds": true,
//     "defaults": {"fillRate": 1, "loadLatency": 0.5, "onScreenTime": 5, "watchedToEnd": true},
//     "units": {"video-unit": {"fillRate": 0.5, "watchedToEnd": false}},
//     "testUnits": ["test-unit/banner"],
//     "rewardedPlacements": ["video-placement"],
//     "remoteConfig": {"reachable": true, "fetchLatency": 0.5,
//                      "values": {"someFlag": true, "someCount": 3}}
//   }
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

namespace platform {

// Behaviour of one ad unit (primary) or placement (secondary).
struct AdUnitBehaviour {
  // Share of loads that fill, 0..1.
  float fillRate = 1;
  // From the load request to its answer, seconds of real time.
  float loadLatency = 0.5f;
  // How long a full-screen ad stays up before the player closes it, seconds of real time.
  float onScreenTime = 5;
  // Whether the player watches a video to its end; otherwise it is skipped
  // half-way through its on-screen time.
  bool watchedToEnd = true;
};

struct RemoteConfigBehaviour {
  // Whether a fetch reaches the server at all.
  bool reachable = true;
  // From the fetch to its answer, seconds of real time.
  float fetchLatency = 0.5f;
  // The app configuration the server hands out: booleans and integers by key.
  nlohmann::json values = nlohmann::json::object();
};

struct AdNetworksConfig {
  uint64_t seed = 1;
  // From an SDK's initialisation to its completion report, seconds of real time.
  float initLatency = 0.2f;
  bool secondaryInitSucceeds = true;
  AdUnitBehaviour defaults;
  std::map<std::string, AdUnitBehaviour> units;
  // The primary network's published test units: their ads are labelled as test ads.
  std::set<std::string> testUnits;
  // The secondary network's placements that reward the player; the others are interstitials.
  std::set<std::string> rewardedPlacements;
  RemoteConfigBehaviour remote;

  const AdUnitBehaviour& behaviourOf(const std::string& unitId) const;
};

// Reads `json` over `base` (fields left out keep the base values); nothing
// and `error` set when the text is not a valid configuration.
std::optional<AdNetworksConfig> ParseAdNetworksConfig(const std::string& json,
                                                      const AdNetworksConfig& base,
                                                      std::string* error = nullptr);

}  // namespace platform
