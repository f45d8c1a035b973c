/*
 * Resets or creates the live record first, because GSF_SaveLoad::LoadProgress fills whichever
 * record is already published.
 */
#include "progress/load_progress.h"

#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"

void LoadProgressRecord(platform::World& world, bool markInitialized) {
  SaveData::Publish(world);
  GSF_SaveLoad::LoadProgress(world);
  if (markInitialized) GameManager::Instance(world).Initialized = true;
}
