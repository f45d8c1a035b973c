// The puzzle: one frame of the busiest shipped level with every vehicle
// driving (engine, physics and every component), and the level builder's
// own work without its waits.
#include <benchmark/benchmark.h>

#include <memory>

#include "busiest_level.h"
#include "frontend/scene_names.h"
#include "platform/assets.h"
#include "platform/headless_runner.h"
#include "platform/log.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/level_asset_list.h"
#include "puzzle_world/level_build.h"
#include "puzzle_world/level_generation.h"
#include "puzzle_world/movement_script.h"
#include "scenes/puzzle/puzzle_scene.h"
#include "scenes/puzzle/puzzle_start.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The shipped regular level with the most vehicles, barriers and pedestrians.
int busiestLevel() {
  static const int busiest = [] {
    LevelAssetList assets(platform::AssetsDirectory() + "/levels");
    return BusiestShippedLevel(assets);
  }();
  return busiest;
}

void quietLog() {
  platform::Debug::SetEcho(false);
  platform::Debug::SetSink([](platform::LogLevel, const std::string&) {});
}

std::vector<MovementScript*> vehiclesOf(platform::World& world) {
  std::vector<MovementScript*> out;
  if (platform::GameObject* container = world.Find("Vehicles"))
    for (auto* child : container->children())
      if (auto* m = child->GetComponent<MovementScript>(); m && !child->destroying())
        out.push_back(m);
  return out;
}

struct BusyLot {
  std::unique_ptr<platform::World> world;
  std::unique_ptr<platform::HeadlessRunner> run;
  size_t placed = 0;

  void start() {
    run.reset();
    world = std::make_unique<platform::World>();
    run = std::make_unique<platform::HeadlessRunner>(*world, kFrame);
    RegisterPuzzleScene(*world);
    PreparePuzzleLevel(*world, busiestLevel());
    world->scenes().buildNow(*world, scene_names::kPuzzle);
    run->runUntil(
        [&] {
          GameplayHandler* gh = GameplayHandler::instance(*world);
          return gh && gh->swipingEnabled;
        },
        600);
    run->step(2);
    placed = vehiclesOf(*world).size();
  }

  // Every vehicle still in the lot drives forwards again once it stopped;
  // when a quarter has left, the level starts over.
  void keepEveryoneDriving() {
    auto vehicles = vehiclesOf(*world);
    if (vehicles.size() * 4 < placed * 3) {
      start();
      vehicles = vehiclesOf(*world);
    }
    for (MovementScript* m : vehicles)
      if (m->isVehicleReady && !m->startMoving && !m->isWaiting && !m->boundaryFlag &&
          !m->hasHitTheGranny) {
        m->MoveForward = !m->MoveBackward;
        m->MoveBackward = !m->MoveForward;
        m->startMoving = true;
      }
  }
};

void BM_BusiestLevelFrameAllDriving(benchmark::State& state) {
  quietLog();
  BusyLot lot;
  lot.start();
  lot.keepEveryoneDriving();
  for (auto _ : state) {
    state.PauseTiming();
    lot.keepEveryoneDriving();
    state.ResumeTiming();
    lot.world->RunFrame(kFrame);
  }
  state.counters["vehicles"] = static_cast<double>(lot.placed);
}
BENCHMARK(BM_BusiestLevelFrameAllDriving)->Unit(benchmark::kMillisecond);

// The same frames, a fixed number of them from a fresh start: the case to
// run under callgrind, whose instruction count per frame is then repeatable
// (the timed case picks its own iteration count, and with it how many times
// the level starts over).
void BM_BusiestLevelFrameCounted(benchmark::State& state) {
  BM_BusiestLevelFrameAllDriving(state);
}
BENCHMARK(BM_BusiestLevelFrameCounted)->Iterations(600)->Unit(benchmark::kMillisecond);

// The build sequence's steps for the busiest level, run back to back: the
// CPU time the build takes apart from its waits.
void BM_LevelBuildWithoutWaits(benchmark::State& state) {
  quietLog();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<platform::World>();
    platform::HeadlessRunner run(*world, kFrame);
    RegisterPuzzleScene(*world);
    PreparePuzzleLevel(*world, busiestLevel());
    world->scenes().buildNow(*world, scene_names::kPuzzle);
    // Until the level root is on and its builder waits for its first step.
    run.runUntil([&] { return world->FindObjectOfType<LevelGeneration>() != nullptr; }, 600);
    LevelGeneration* builder = world->FindObjectOfType<LevelGeneration>();
    builder->StopAllCoroutines();
    // The asset file is read before timing, as a later load of the scene would find it.
    std::string error;
    builder->scrLevelsArr->get(busiestLevel() - 1, error);
    LevelBuild build;
    state.ResumeTiming();
    bool ok = level_build::ChooseAsset(*builder, build) &&
              level_build::PlaceEnvironment(*builder, build) &&
              level_build::FindLotObjects(*builder, build);
    for (size_t i = 0; ok && i < build.asset.vehiclePrefabIndexArr.size(); ++i)
      ok = level_build::SpawnVehicle(*builder, build, i);
    level_build::StartTutorial(*builder);
    level_build::SpawnBarriers(*builder, build);
    ok = ok && level_build::SpawnPedestrians(*builder, build);
    level_build::HandOver(*builder, build);
    state.PauseTiming();
    if (!ok) state.SkipWithError(build.error.c_str());
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelBuildWithoutWaits)->Unit(benchmark::kMillisecond);

}  // namespace
