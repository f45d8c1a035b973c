// The remote configuration as the game gets it: any bytes as the shipped
// values file (config/remote_config.json), served by the simulated service
// and applied by the ad switches to the preferences store.
#include <memory>

#include "ads/ads_remote_config_manager.h"
#include "ads/remote_config_values.h"
#include "platform/ads_sim/remote_config_service.h"
#include "platform/world.h"
#include "support/fuzz_support.h"

namespace {
AdsRemoteConfigManager* manager = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  // One world for the run, without a data directory: nothing is written.
  static platform::World world;
  manager = world.CreateObject("RemoteConfig")->AddComponent<AdsRemoteConfigManager>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::Text(data, size);
  const nlohmann::json values = ParseRemoteConfigValues(&text, "fuzz.json");
  manager->ApplyConfig(platform::ConfigResponse{platform::RemoteAppConfig(values)});
  manager->UpdateAdsValuesToLastSaves();
  if (manager->JumpValue() < 1) fuzz_support::Broken("the ad-jump step is below 1");
  return 0;
}
