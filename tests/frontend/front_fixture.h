#pragma once
// Launches of the game on one data directory, headless: each launch is a
// new world (a new process, as far as the game can tell) with every scene
// registered and quick simulated ad networks. The log capture is strict.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads_sim/ad_networks.h"
#include "platform/headless_runner.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace front_testing {

// Short ad times, seconds.
constexpr float kLatency = 0.1f;
constexpr float kOnScreen = 1.0f;

platform::AdNetworksConfig QuickAds();

struct Launch {
  // `processObjects`: the fader, gateway and ad objects of a real start
  // (the ad layer as after the player's Yes, unless the launch starts on the
  // consent screen, whose dialog starts it).
  Launch(const std::string& dataDir, platform::AdNetworksConfig ads, bool processObjects);
  void start(const char* scene);
  double now() const { return world.time().unscaledTime; }

  platform::World world;
  bool processObjects;
  platform::HeadlessRunner run{world};
};

class FrontFixture : public ::testing::Test {
 protected:
  FrontFixture() { log.failOnUnexpectedErrors(); }
  // A new launch on the fixture's data directory, on `scene`.
  std::unique_ptr<Launch> launch(const char* scene, bool processObjects = true,
                                 platform::AdNetworksConfig ads = QuickAds());
  // The object of `name` under `root` (active or not), or null.
  static platform::GameObject* child(platform::GameObject* root, const std::string& path);
  static void click(platform::GameObject* button);

  testing_support::TempDir dir;
  testing_support::LogCapture log;
};

}  // namespace front_testing
