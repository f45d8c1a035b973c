/*
 * Runs the level build as one coroutine, started on enabling, that carries a single LevelBuild
 * through the level_build steps with real-time pauses between them. Automatic physics stepping
 * goes off before the first step, and building_ tells OnDestroy whether it must be switched on
 * again. A step that reports failure goes to Fail and ends the coroutine, so HandOver and the
 * timed removal follow only a build that got through.
 */
#include "puzzle_world/level_generation.h"

#include "platform/physics/physics.h"
#include "platform/world.h"
#include "puzzle_world/level_build.h"

namespace {
// The builder's object goes this long after the build, seconds of game time.
constexpr float kRemoveDelay = 3.5f;
}  // namespace

const platform::NamedOperations* LevelGeneration::operations() const {
  static const auto table = platform::NamedOperations::of<LevelGeneration>({
      {"DestroyGO", &LevelGeneration::DestroyGO},
  });
  return &table;
}

void LevelGeneration::OnEnable() {
  platform::Physics::SetAutoSimulation(world(), false);
  building_ = true;
  StartCoroutine(EnableFunction());
}

void LevelGeneration::OnDestroy() {
  // A scene left in the middle of a build must not leave the next scene
  // without physics.
  if (building_) platform::Physics::SetAutoSimulation(world(), true);
}

platform::Sequence LevelGeneration::EnableFunction() {
  LevelBuild build;
  co_await delay1;
  // The order of the operands matters: short-circuiting means the environment is placed only after
  // an asset was chosen, and FindLotObjects runs only after the environment was placed.
  if (!level_build::ChooseAsset(*this, build) || !level_build::PlaceEnvironment(*this, build) ||
      !level_build::FindLotObjects(*this, build)) {
    level_build::Fail(*this, build);
    building_ = false;
    co_return;
  }
  co_await delay1;
  for (size_t i = 0; i < build.asset.vehiclePrefabIndexArr.size(); ++i) {
    if (!level_build::SpawnVehicle(*this, build, i)) {
      level_build::Fail(*this, build);
      building_ = false;
      co_return;
    }
    co_await delay01;
  }
  level_build::StartTutorial(*this);
  co_await delay1;
  level_build::SpawnBarriers(*this, build);
  co_await delay1;
  if (!level_build::SpawnPedestrians(*this, build)) {
    level_build::Fail(*this, build);
    building_ = false;
    co_return;
  }
  level_build::HandOver(*this, build);
  building_ = false;
  Invoke("DestroyGO", kRemoveDelay);
}

void LevelGeneration::DestroyGO() {
  world().Destroy(&gameObject());
}
