/*
 * Totals three object lists for each regular level that loads, skipping any that fail, and returns
 * the 1-based number of the fullest.
 */
#include "busiest_level.h"

#include <string>

#include "puzzle_world/level_asset_list.h"

int BusiestShippedLevel(LevelAssetList& assets) {
  int best = 1;
  size_t most = 0;
  for (int level = 1; level <= LevelAssetList::kRegularLevels; ++level) {
    std::string error;
    const LevelData* data = assets.get(level - 1, error);
    if (!data) continue;
    const size_t things = data->vehiclePrefabIndexArr.size() + data->hurdlePrefabIndexArr.size() +
                          data->characterPrefabIndexArr.size();
    // The strict comparison lets the lower level win a tie; if no level loads or all are empty,
    // the answer stays 1.
    if (things > most) {
      most = things;
      best = level;
    }
  }
  return best;
}
