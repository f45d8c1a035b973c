/*
 * Builds one world's set of simulated networks and stores it as a shared object of that world. The
 * configuration is layered: built-in defaults first, then unit ids from the assets, then an
 * optional file over both. The overload taking a path chooses the file and passes the result to
 * the overload taking a configuration, which replaces the previous set and starts the pump.
 * AdNetworksOf goes the same way on first use, when the world has no set yet.
 */
#include "platform/ads_sim/ad_networks.h"

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

namespace {

// The game's unit configuration, relative to the assets folder.
constexpr const char* kUnitConfigFile = "/config/ad_units.json";

// Keys are dropped and values that are not strings passed over: {"banner": "a", "n": 3} adds only
// "a".
void addStrings(const nlohmann::json& object, std::set<std::string>& into) {
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items())
    if (value.is_string()) into.insert(value.get<std::string>());
}

void readDashboard(const nlohmann::json& units, AdNetworksConfig& config) {
  // contains is false for a value that is not an object, so a file of another shape adds nothing
  // here instead of throwing.
  if (units.contains("primary") && units["primary"].contains("test"))
    addStrings(units["primary"]["test"], config.testUnits);
  if (units.contains("secondary")) {
    const auto& secondary = units["secondary"];
    if (secondary.contains("rewardedPlacement") && secondary["rewardedPlacement"].is_string())
      config.rewardedPlacements.insert(secondary["rewardedPlacement"].get<std::string>());
  }
}

}  // namespace

AdNetworks::AdNetworks(World& world, AdNetworksConfig config)
    : simulation(std::make_shared<AdSimulation>(world, std::move(config))),
      primary(simulation),
      secondary(simulation),
      remoteConfig(simulation) {}

// The pump sits on its own object, which survives scene loads, so it has to be destroyed
// explicitly along with the queue.
AdNetworks::~AdNetworks() {
  simulation->shutdown();
}

AdNetworksConfig DefaultAdNetworksConfig() {
  AdNetworksConfig config;
  const std::string path = AssetsDirectory() + kUnitConfigFile;
  const auto text = ReadFile(path);
  if (!text) {
    Debug::LogWarning("ad networks: no unit configuration at " + path);
    return config;
  }
  std::string error;
  const auto units = ParseJson(*text, &error);
  if (!units) {
    Debug::LogError("ad networks: unit configuration " + path + " is not usable: " + error);
    return config;
  }
  readDashboard(*units, config);
  return config;
}

AdNetworks& ConfigureAdNetworks(World& world, AdNetworksConfig config) {
  // Only one set of networks answers: the old queue goes with the old set.
  world.setShared(std::make_shared<AdNetworks>(world, std::move(config)));
  AdNetworks& networks = *world.shared<AdNetworks>();
  networks.simulation->ensurePump();
  return networks;
}

std::optional<AdNetworksConfig> ReadAdNetworksConfigFile(const std::string& path,
                                                         std::string& error) {
  const FileRead file = ReadRegularFile(path);
  if (!file.bytes) {
    error = "cannot be read (" + file.why + ")";
    return std::nullopt;
  }
  std::string why;
  // The file lies over the defaults from the assets, so test units and placements it lists join
  // those already known.
  auto config = ParseAdNetworksConfig(*file.bytes, DefaultAdNetworksConfig(), &why);
  if (!config) error = "is not valid: " + why;
  return config;
}

bool ConfigureAdNetworks(World& world, const std::string& configPath) {
  std::string path = configPath;
  if (path.empty() && !world.app().persistentDataPath.empty()) {
    const std::string inData = world.app().persistentDataPath + "/" + kAdSimConfigFile;
    if (FileExists(inData)) path = inData;
  }
  // Having no file at all is a normal start, not a failure, hence true.
  if (path.empty()) {
    ConfigureAdNetworks(world, DefaultAdNetworksConfig());
    return true;
  }
  std::string error;
  std::optional<AdNetworksConfig> config = ReadAdNetworksConfigFile(path, error);
  if (!config)
    Debug::LogError("ad networks: configuration " + path + " " + error + "; using defaults");
  ConfigureAdNetworks(world, config ? std::move(*config) : DefaultAdNetworksConfig());
  // Moving the contents out leaves the optional engaged, so this still tells whether the file was
  // usable.
  return config.has_value();
}

AdNetworks& AdNetworksOf(World& world) {
  if (auto networks = world.shared<AdNetworks>()) return *networks;
  ConfigureAdNetworks(world, std::string{});
  return *world.shared<AdNetworks>();
}

}  // namespace platform
