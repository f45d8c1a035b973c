#pragma once
// The ad networks and the remote-configuration service of one world, all
// simulated: the real SDKs cannot run here, so these do what an SDK's own
// test mode does, driven by a configuration file and a seed.
//
// The app calls ConfigureAdNetworks(world, path) once at start (path from
// `--ads-config`, or empty for "ads-sim.json" in the data directory); game
// code reaches the networks through AdNetworksOf(world).
#include <memory>
#include <optional>
#include <string>

#include "platform/ads_sim/ad_sim_config.h"
#include "platform/ads_sim/ad_simulation.h"
#include "platform/ads_sim/primary_ad_network.h"
#include "platform/ads_sim/remote_config_service.h"
#include "platform/ads_sim/secondary_ad_network.h"

namespace platform {

class World;

// The simulation's configuration file in the data directory.
constexpr const char* kAdSimConfigFile = "ads-sim.json";

struct AdNetworks {
  AdNetworks(World& world, AdNetworksConfig config);
  ~AdNetworks();
  AdNetworks(const AdNetworks&) = delete;
  AdNetworks& operator=(const AdNetworks&) = delete;

  std::shared_ptr<AdSimulation> simulation;
  PrimaryAdNetwork primary;
  SecondaryAdNetwork secondary;
  RemoteConfigService remoteConfig;
};

// What the networks' own dashboards know: the primary network's published
// test units and the secondary network's rewarded placements, taken from the
// game's unit configuration in the assets; everything else at its default.
AdNetworksConfig DefaultAdNetworksConfig();

// The configuration in the file at `path` over the defaults; nothing with
// `error` set (one line) when the file cannot be read or is not valid.
std::optional<AdNetworksConfig> ReadAdNetworksConfigFile(const std::string& path,
                                                         std::string& error);

// Sets up the networks of `world` from `configPath`, or (when empty) from
// "ads-sim.json" in the data directory if there is one. An unreadable or
// invalid file is logged as an error and the defaults are used: false then.
bool ConfigureAdNetworks(World& world, const std::string& configPath = {});

// Sets up the networks of `world` from a configuration in hand (tests).
AdNetworks& ConfigureAdNetworks(World& world, AdNetworksConfig config);

// The networks of `world`, set up as ConfigureAdNetworks(world) would on first use.
AdNetworks& AdNetworksOf(World& world);

}  // namespace platform
