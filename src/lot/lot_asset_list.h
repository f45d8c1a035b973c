#pragma once
// The lot levels of the run: "lots/lots.json" of the assets folder names
// the level files in level order; each is read and checked when the list is
// first asked for. A fault leaves the list without levels and with one line
// naming the file and the field.
#include <memory>
#include <string>
#include <vector>

#include "lot/lot_level_asset.h"

namespace platform {
class World;
}

struct LotAssetList {
  static constexpr const char* kIndexFile = "lots.json";

  std::vector<LotLevelAsset> levels;
  // Empty when every level was read.
  std::string error;

  // Reads the index of `directory` and the files it names.
  static LotAssetList Load(const std::string& directory);
};

// The run's list from the assets folder, made on first use (a test or tool
// may install its own with world.setShared).
std::shared_ptr<const LotAssetList> LotAssetsOf(platform::World& world);
