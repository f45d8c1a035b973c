// The lot level reader: any bytes as a lot level file. A file that reads
// passes the level checks; a refused one is one line naming the file.
#include "lot/lot_level_json.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LotLevelAsset level;
  std::string error;
  if (ReadLotLevelText(fuzz_support::Text(data, size), "fuzz.json", level, error)) {
    if (!CheckLotLevel(level).empty()) fuzz_support::Broken("a level read that fails its checks");
    return 0;
  }
  if (error.rfind("fuzz.json", 0) != 0 || error.find('\n') != std::string::npos)
    fuzz_support::Broken("a refusal that is not one line naming the file");
  return 0;
}
