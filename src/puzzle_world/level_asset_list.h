#pragma once
// The builder's list of level assets (`scrLevelsArr`): one JSON file per
// asset index in a folder, read and checked when first asked for and kept
// for the rest of the run. Regular level n uses index n - 1 (0 to 65),
// challenge c index c + 149 (150 to 159).
#include <map>
#include <memory>
#include <string>

#include "puzzle_world/level_data.h"

namespace platform {
class World;
}

class LevelAssetList {
 public:
  static constexpr int kRegularLevels = 66;
  static constexpr int kFirstChallengeIndex = 150;
  static constexpr int kChallengeLevels = 10;

  // An empty list held in memory only (tools and tests fill it with `set`).
  LevelAssetList() = default;
  explicit LevelAssetList(std::string directory) : directory_(std::move(directory)) {}

  // Indices 0 to 65 and 150 to 159.
  static bool IsAssetIndex(int index);
  // "level_007.json" for index 7.
  static std::string FileName(int index);
  std::string PathOf(int index) const;
  const std::string& directory() const { return directory_; }

  // The asset at `index`, or null with `error` naming the file and the field
  // that made it unusable.
  const LevelData* get(int index, std::string& error);
  // Holds `level` at `index` in place of the file's.
  void set(int index, LevelData level);

 private:
  std::string directory_;
  std::map<int, LevelData> loaded_;
};

// The run's list, reading "levels/" of the assets folder; made on first use
// and shared by every load of the puzzle scene (a test may install its own
// with world.setShared).
std::shared_ptr<LevelAssetList> LevelAssetsOf(platform::World& world);
