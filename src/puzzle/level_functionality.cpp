/*
 * Settles a puzzle level's outcome and chooses which power-up buttons it offers. The completion
 * and failure checks share flag: the first to set it reports to the GameplayHandler, and later
 * calls report nothing until it is cleared. Button visibility combines the player's saved progress
 * with what the level's containers hold.
 */
#include "puzzle/level_functionality.h"

#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle_world/puzzle_tags.h"

namespace {

// Levels from which each power-up button no longer waits for its own
// introduction (ParkingLevel).
constexpr int kBarrierButtonLevel = 11;
constexpr int kCharacterButtonLevel = 16;
constexpr int kHammerButtonLevel = 22;

void Show(const platform::Ref<platform::GameObject>& o, bool visible) {
  if (o) o->SetActive(visible);
}

}  // namespace

LevelFunctionality* LevelFunctionality::instance(const platform::World& world) {
  return world.registered<LevelFunctionality>();
}

void LevelFunctionality::Awake() {
  // The first live instance keeps the registration; a later one does not replace it.
  if (!instance(world())) world().registerInstance(this);
}

void LevelFunctionality::Start() {
  _gameplayHandler = GameplayHandler::instance(world());
}

void LevelFunctionality::CheckCompletionStatus() {
  if (vehiclesParked != totalVehicles) return;
  GameplayHandler* gh = GameplayHandler::instance(world());
  if (gh && gh->HUD) gh->HUD->SetActive(false);
  // The main camera's first child is the win effect.
  if (platform::GameObject* cam = world().FindWithTag(puzzle_tags::kMainCamera);
      cam && cam->childCount() > 0)
    cam->child(0)->SetActive(true);
  if (flag) return;
  // Set before the handler runs, so a check called from inside LevelComplete finds the level
  // already decided.
  flag = true;
  if (gh) gh->LevelComplete();
}

void LevelFunctionality::CheckFailStatus() {
  if (flag) return;
  flag = true;
  if (GameplayHandler* gh = GameplayHandler::instance(world())) gh->LevelFail(false);
}

bool LevelFunctionality::hasBarriers() const {
  return hurldesParentObj && hurldesParentObj->childCount() > 0;
}

void LevelFunctionality::PowerUpBtnsActivation() {
  GameplayHandler* gh = GameplayHandler::instance(world());
  if (!gh) return;
  // Challenge levels return before the save is read, so introductions and ParkingLevel have no
  // effect on them.
  if (GameManager::Instance(world()).isChallangeLevel) {
    Show(gh->disableBarriersPowerUpBtn, false);
    Show(gh->disableGranniesPowerUpBtn, false);
    Show(gh->hammerPowerUpBtn, false);
    Show(gh->hintPowerUpBtn, static_cast<bool>(vehiclesContainer));
    return;
  }
  SaveData* save = SaveData::Instance(world());
  if (!save) return;
  const int level = save->ParkingLevel;
  const bool barriers = hasBarriers();
  const bool people = static_cast<bool>(characters);
  const bool vehicles = static_cast<bool>(vehiclesContainer);
  Show(gh->disableBarriersPowerUpBtn,
       level < kBarrierButtonLevel ? save->BarrierPowerUpTutorial && barriers : barriers);
  // From level 16 this button depends on the barrier introduction instead of its own: at 15
  // CharacterPowerUpTutorial must be set, at 16 BarrierPowerUpTutorial, and both need characters.
  Show(gh->disableGranniesPowerUpBtn, level < kCharacterButtonLevel
                                          ? save->CharacterPowerUpTutorial && people
                                          : people && save->BarrierPowerUpTutorial);
  // Level 22 swaps the hammer's own introduction for both earlier ones.
  Show(gh->hammerPowerUpBtn,
       level < kHammerButtonLevel
           ? save->HammerPowerUpTutorial && vehicles
           : vehicles && save->BarrierPowerUpTutorial && save->CharacterPowerUpTutorial);
  Show(gh->hintPowerUpBtn, vehicles);
}
