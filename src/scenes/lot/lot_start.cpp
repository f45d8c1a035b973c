/*
 * Checks the requested level against the loaded lot assets before touching the progress record, so
 * a refused level leaves the save as it was.
 */
#include "scenes/lot/lot_start.h"

#include "lot/lot_asset_list.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"

int LotLevelCount(platform::World& world) {
  return static_cast<int>(LotAssetsOf(world)->levels.size());
}

bool PrepareLotLevel(platform::World& world, int level) {
  if (level < 1 || level > LotLevelCount(world)) return false;
  // Without a loaded record, the pointer fetched below could be null.
  if (!GameManager::Instance(world).Initialized || !SaveData::Instance(world))
    LoadProgressRecord(world, true);
  SaveData* save = SaveData::Instance(world);
  save->LotManagementLevel = level;
  save->isLotManagementUnlocked = true;
  return true;
}
