#pragma once
// The steps of the level builder's sequence, apart from its waits, so that
// the sequence reads as the list of steps and the work can be measured
// without the waits. `LevelBuild` holds what the sequence keeps across its
// waits.
#include <cstddef>
#include <string>

#include "platform/game_object.h"
#include "platform/object.h"
#include "puzzle_world/level_data.h"

class LevelGeneration;

struct LevelBuild {
  LevelData asset;
  platform::Ref<platform::GameObject> walls;
  platform::Ref<platform::GameObject> path;
  // Why the build stopped, naming the file or object and the field.
  std::string error;
};

// Why the last build of the world stopped, for whoever watches the build
// from outside the scene (the autoplay); empty while none has failed.
struct LevelBuildReport {
  std::string failure;
  // The asset index of the level handed over, -1 until the build ends.
  int assetIndex = -1;
};

namespace level_build {

// Environment variants of an environment template.
inline constexpr int kEnvironmentVariants = 10;
// Walls and route points the lot objects must have.
inline constexpr size_t kLotObjectChildren = 4;

// Step 2: the asset index rule and the asset, checked against the template lists.
bool ChooseAsset(LevelGeneration& builder, LevelBuild& build);
// Steps 3 to 6: camera, environment and its variant.
bool PlaceEnvironment(LevelGeneration& builder, LevelBuild& build);
// Step 7: the lot walls and the exit route.
bool FindLotObjects(LevelGeneration& builder, LevelBuild& build);
// Step 8, for vehicle `index`.
bool SpawnVehicle(LevelGeneration& builder, LevelBuild& build, size_t index);
// Step 9: the first level's tutorial.
void StartTutorial(LevelGeneration& builder);
// Steps 10 and 11.
void SpawnBarriers(LevelGeneration& builder, LevelBuild& build);
bool SpawnPedestrians(LevelGeneration& builder, LevelBuild& build);
// Steps 12 to 15.
void HandOver(LevelGeneration& builder, LevelBuild& build);
// A build that cannot go on: logged, loading screen up with the message.
void Fail(LevelGeneration& builder, const LevelBuild& build);

}  // namespace level_build
