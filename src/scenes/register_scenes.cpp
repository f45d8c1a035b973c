#include "scenes/register_scenes.h"

#include "frontend/scene_names.h"
#include "platform/world.h"
#include "scenes/lot/lot_scene.h"
#include "scenes/placeholder/placeholder_scene.h"
#include "scenes/puzzle/puzzle_scene.h"
#include "scenes/start_scene.h"

void RegisterScenes(platform::World& world) {
  world.scenes().registerScene(scene_names::kStart, BuildStartScene);
  RegisterPuzzleScene(world);
  RegisterLotScene(world);
  // Last: only the scenes nobody registered yet.
  RegisterPlaceholderScenes(world);
}
