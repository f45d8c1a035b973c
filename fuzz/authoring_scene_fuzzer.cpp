// The capture tool's authoring scenes: any bytes as AUTHORING.json, read
// and resolved against the puzzle's templates.
#include "capture/authoring_scene.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  capture::AuthoringScene scene;
  std::string error;
  if (!capture::ReadAuthoringSceneText(fuzz_support::Text(data, size), "fuzz.json", scene, error))
    return 0;
  for (const capture::AuthoredObject& v : scene.vehicles)
    if (!v.prefab) fuzz_support::Broken("a vehicle without its template");
  return 0;
}
