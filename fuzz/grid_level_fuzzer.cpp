// The level tool's grid level files (levelgen solve/report): any bytes as a
// grid level or a generator target. A level that reads is checked as a
// puzzle, written, and reads back equal; so does a target.
#include "level_model/grid_level.h"
#include "level_model/level_json.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::Text(data, size);
  std::string error;
  if (auto level = level_model::LevelFromJson(text, error)) {
    level_model::CheckLevel(*level);
    auto back = level_model::LevelFromJson(level_model::LevelToJson(*level), error);
    if (!back || !(*back == *level))
      fuzz_support::Broken("a written level does not read back equal");
  }
  if (auto target = level_model::TargetFromJson(text, error)) {
    auto back = level_model::TargetFromJson(level_model::TargetToJson(*target), error);
    if (!back || !(*back == *target))
      fuzz_support::Broken("a written target does not read back equal");
  }
  return 0;
}
