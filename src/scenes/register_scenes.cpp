/*
 * Hands the world to each scene group's own registration function in turn: front end, level
 * selection, puzzle and then lot.
 */
#include "scenes/register_scenes.h"

#include "platform/world.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/level_selection/level_selection_scene.h"
#include "scenes/lot/lot_scene.h"
#include "scenes/puzzle/puzzle_scene.h"

void RegisterScenes(platform::World& world) {
  RegisterFrontendScenes(world);
  RegisterLevelSelectionScene(world);
  RegisterPuzzleScene(world);
  RegisterLotScene(world);
}
