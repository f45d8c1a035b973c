#include "app/run_app.h"

#include <cstdio>

#include "platform/ads_sim/ad_networks.h"
#include "platform/headless_runner.h"
#include "platform/log.h"
#include "platform/world.h"
#include "progress/save_data.h"
#include "scenes/puzzle/puzzle_start.h"
#include "scenes/register_scenes.h"
#include "scenes/scene_names.h"

namespace {

void printSummary(platform::World& world, long frames) {
  std::printf("zazurir: %ld frames (%.2f s) on scene \"%s\"", frames, world.time().unscaledTime,
              world.scenes().activeSceneName().c_str());
  if (SaveData* save = SaveData::Instance())
    std::printf("; level %d, coins %d", save->ParkingLevel, save->Coins);
  std::printf("; data in %s\n", world.app().persistentDataPath.c_str());
}

}  // namespace

int RunApp(const CommandLine& options) {
  platform::WorldOptions wo;
  wo.dataDir = options.dataDir;
  wo.seed = options.seed;
  platform::World world(wo);
  RegisterScenes(world);
  if (!platform::ConfigureAdNetworks(world, options.adsConfig) && !options.adsConfig.empty()) {
    std::fprintf(stderr, "zazurir: cannot use the ad configuration \"%s\"\n",
                 options.adsConfig.c_str());
    return 2;
  }

  std::string first = options.scene.empty() ? scene_names::kStart : options.scene;
  if (!world.scenes().has(first)) {
    std::fprintf(stderr, "zazurir: unknown scene \"%s\" (see --help)\n", first.c_str());
    return 2;
  }
  if (!options.headless) {
    // The windowed front end is not part of this build yet.
    std::printf("zazurir: no windowed front end in this build; running headless\n");
  }
  world.scenes().buildNow(world, first);
  // A level asked for on the command line follows the start scene at once.
  if (options.level || options.challenge) {
    if (options.level) PreparePuzzleLevel(world, *options.level);
    if (options.challenge) PreparePuzzleChallenge(world, *options.challenge);
    world.scenes().LoadScene(scene_names::kPuzzle);
  }

  platform::HeadlessRunner runner(world);
  long frames = 0;
  // Without a frame budget a headless run lasts a minute of game time.
  const long budget = options.frames ? *options.frames : 60 * 60;
  while (frames < budget && !world.app().quitRequested) {
    runner.step();
    ++frames;
  }
  printSummary(world, frames);
  return world.app().exitCode;
}
