#pragma once
// A world with simulated ad networks on quick, fully filling settings, in its
// own data directory, for the ad tests.
#include <gtest/gtest.h>

#include <memory>

#include "ads/ad_unit_config.h"
#include "ads/ads_remote_config_manager.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/headless_runner.h"
#include "platform/world.h"
#include "progress/save_data.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace ads_testing {

// Short times so that a test runs in a few hundred frames, seconds.
constexpr float kLatency = 0.1f;
constexpr float kOnScreen = 1.0f;

inline platform::AdNetworksConfig QuickConfig() {
  platform::AdNetworksConfig config = platform::DefaultAdNetworksConfig();
  config.seed = 7;
  config.initLatency = kLatency;
  config.defaults.loadLatency = kLatency;
  config.defaults.onScreenTime = kOnScreen;
  return config;
}

class AdsFixture : public ::testing::Test {
 protected:
  explicit AdsFixture(platform::AdNetworksConfig config = QuickConfig(), int memoryMb = 4096) {
    world = std::make_unique<platform::World>(platform::WorldOptions{dir.path()});
    world->app().systemMemorySize = memoryMb;
    networks = &platform::ConfigureAdNetworks(*world, std::move(config));
    run = std::make_unique<platform::HeadlessRunner>(*world);
  }

  // A player the game's pacing lets every full-screen ad through to: past
  // level 3, and no time asked between two ads.
  void pastThePacing() {
    SaveData::Publish(*world).ParkingLevel = 10;
    world->prefs().SetInt(AdsRemoteConfigManager::kAdIntervalKey, 0);
  }

  platform::World& w() { return *world; }
  platform::AdSimulation& sim() { return *networks->simulation; }
  const AdUnitConfig& units() { return AdUnits(*world); }
  platform::AdOverlay* overlay() { return sim().currentOverlay(); }
  double now() const { return world->time().unscaledTime; }

  testing_support::LogCapture log;
  testing_support::TempDir dir;
  std::unique_ptr<platform::World> world;
  platform::AdNetworks* networks = nullptr;
  std::unique_ptr<platform::HeadlessRunner> run;
};

}  // namespace ads_testing
