// The level asset's reader and the builder's checks of its contents: any
// bytes as a level file. An asset that reads is written, and reads back
// equal.
#include "puzzle_world/level_contents.h"
#include "puzzle_world/level_data.h"
#include "puzzle_world/level_data_json.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LevelData level;
  std::string error;
  if (!ReadLevelDataText(fuzz_support::Text(data, size), "fuzz.json", level, error)) return 0;
  CheckLevelContents(level, "fuzz.json", error);
  LevelData back;
  if (!ReadLevelDataText(LevelDataToJsonText(level), "fuzz.json", back, error) || !(back == level))
    fuzz_support::Broken("a written level does not read back equal");
  return 0;
}
