// The game's ad unit configuration (assets/config/ad_units.json): any bytes.
#include "ads/ad_unit_config.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  ParseAdUnitConfig(fuzz_support::Text(data, size), &error);
  return 0;
}
