// The ad simulation's configuration file (--ads-config, ads-sim.json): any
// bytes. A configuration that reads is used as the networks use it.
#include "platform/ads_sim/ad_sim_config.h"
#include "platform/ads_sim/remote_config_service.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const platform::AdNetworksConfig kBase;
  std::string error;
  auto config = platform::ParseAdNetworksConfig(fuzz_support::Text(data, size), kBase, &error);
  if (!config) return 0;
  for (const auto& [unit, behaviour] : config->units)
    if (!(behaviour.fillRate >= 0 && behaviour.fillRate <= 1 && behaviour.loadLatency >= 0))
      fuzz_support::Broken("a unit's behaviour is out of its range");
  const platform::RemoteAppConfig remote(config->remote.values);
  for (const auto& [key, value] : config->remote.values.items()) {
    remote.GetBool(key, false);
    remote.GetInt(key, 0);
  }
  return 0;
}
