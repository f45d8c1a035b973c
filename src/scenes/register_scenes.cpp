#include "scenes/register_scenes.h"

#include "platform/world.h"
#include "scenes/scene_names.h"
#include "scenes/puzzle/puzzle_scene.h"
#include "scenes/start_scene.h"

void RegisterScenes(platform::World& world) {
  world.scenes().registerScene(scene_names::kStart, BuildStartScene);
  RegisterPuzzleScene(world);
}
