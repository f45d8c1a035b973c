/*
 * Builds the scene in a world of its own and runs frames until the tool finishes, reports a
 * problem or is removed, or the limit is reached, then copies the filled asset out if no failure
 * check applies.
 */
#include "capture/capture_run.h"

#include <memory>

#include "platform/headless_runner.h"
#include "platform/world.h"
#include "puzzle_world/capture/spawn_scriptable_level.h"

namespace capture {

bool CaptureLevel(const AuthoringScene& scene, const LevelData& asset, LevelData& captured,
                  std::string& error, int frameLimit) {
  if (asset.dataAlreadyStored) {
    captured = asset;
    return true;
  }
  // No data directory: the authoring run writes no files of its own.
  platform::World world{platform::WorldOptions{}};
  platform::HeadlessRunner run(world);
  auto filled = std::make_shared<LevelData>(asset);
  platform::Ref<SpawnScriptableLevel> tool = BuildAuthoringScene(world, scene, filled);
  const bool ended = run.runUntil(
      [&] { return !tool || tool->finished() || !tool->problem().empty(); }, frameLimit);
  // Removal also ends the run, so `ended` alone does not mean success; this test must precede the
  // calls on `tool` below.
  if (!tool) {
    error = "the capture tool was removed before it finished";
    return false;
  }
  if (!tool->problem().empty()) {
    error = tool->problem();
    return false;
  }
  if (!ended) {
    error = "the capture did not finish within " + std::to_string(frameLimit) + " frames";
    return false;
  }
  captured = *filled;
  return true;
}

}  // namespace capture
