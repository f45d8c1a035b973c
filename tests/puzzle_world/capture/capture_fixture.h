#pragma once
// An authoring scene run in-process on the virtual clock, the way the
// capture command runs it, with the log captured; and a level asset whose
// designer has set every hand-set field, so a test sees what the capture
// touched.
#include <memory>
#include <string>

#include "platform/headless_runner.h"
#include "platform/object.h"
#include "platform/world.h"
#include "puzzle_world/capture/spawn_scriptable_level.h"
#include "puzzle_world/level_data.h"
#include "support/log_capture.h"

class LevelFunctionality;

namespace capture_testing {

// Hand-set fields all different from their construction values, and a
// stale layout in every array (one vehicle, one barrier, one pedestrian
// with a two-point route), not yet stored.
LevelData DesignerAsset();
// Expects the fields the designer sets by hand, which the capture must never
// write, to be as they were.
void ExpectHandSetFieldsKept(const LevelData& got, const LevelData& was);

class AuthoringRun {
 public:
  // `sceneJson` in the authoring format; the test fails if it does not read.
  explicit AuthoringRun(const std::string& sceneJson, const LevelData& asset = DesignerAsset());

  testing_support::LogCapture log;
  platform::World world;
  platform::HeadlessRunner run{world};
  std::shared_ptr<LevelData> asset;
  platform::Ref<SpawnScriptableLevel> tool;

  LevelFunctionality* level() const;
  // Steps until the capture is over (finished or stopped); false on timeout.
  bool runUntilDone(int maxFrames = 600);
};

std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

}  // namespace capture_testing
