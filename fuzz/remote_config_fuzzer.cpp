// The remote configuration as the game applies it: any bytes as the values
// a fetch hands out, through the ad switches into the preferences store.
#include <memory>

#include "ads/ads_remote_config_manager.h"
#include "platform/ads_sim/remote_config_service.h"
#include "platform/json_text.h"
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
  std::optional<nlohmann::json> values = platform::ParseJson(fuzz_support::Text(data, size));
  if (!values || !values->is_object()) return 0;
  manager->ApplyConfig(platform::ConfigResponse{platform::RemoteAppConfig(*values)});
  manager->UpdateAdsValuesToLastSaves();
  if (manager->JumpValue() < 1) fuzz_support::Broken("the ad-jump step is below 1");
  return 0;
}
