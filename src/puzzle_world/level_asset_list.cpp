/*
 * Serves level assets by index through a cache: `get` answers from `loaded_` first, and otherwise
 * reads, checks and keeps the file. LevelAssetsOf ties one such list to the world, so later calls
 * reuse what was read.
 */
#include "puzzle_world/level_asset_list.h"

#include <cstdio>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/world.h"
#include "puzzle_world/level_data_json.h"

namespace {
constexpr const char* kLevelsFolder = "/levels";
}  // namespace

bool LevelAssetList::IsAssetIndex(int index) {
  return (index >= 0 && index < kRegularLevels) ||
         (index >= kFirstChallengeIndex && index < kFirstChallengeIndex + kChallengeLevels);
}

std::string LevelAssetList::FileName(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "level_%03d.json", index);
  return name;
}

std::string LevelAssetList::PathOf(int index) const {
  return directory_ + "/" + FileName(index);
}

// A failed read is not kept, so the next call tries the file again. The pointer stays valid while
// other levels load, because map entries do not move; `set` on the same index changes the level
// behind it.
const LevelData* LevelAssetList::get(int index, std::string& error) {
  if (auto it = loaded_.find(index); it != loaded_.end()) return &it->second;
  if (!IsAssetIndex(index)) {
    error = "no level asset has index " + std::to_string(index) + " (0 to 65, 150 to 159)";
    return nullptr;
  }
  const std::string path = PathOf(index);
  if (directory_.empty()) {
    error = FileName(index) + ": no such level asset";
    return nullptr;
  }
  // Only a regular file is read: a pipe in its place would block the game.
  const platform::FileRead file = platform::ReadRegularFile(path);
  if (!file.bytes) {
    error = path + ": " +
            (file.problem == platform::FileProblem::Missing ? "missing or unreadable" : file.why);
    return nullptr;
  }
  LevelData level;
  if (!ReadLevelDataText(*file.bytes, path, level, error)) return nullptr;
  return &(loaded_[index] = std::move(level));
}

// The index is not checked, and `get` looks here first, so a level held at any index is found.
void LevelAssetList::set(int index, LevelData level) {
  loaded_[index] = std::move(level);
}

std::shared_ptr<LevelAssetList> LevelAssetsOf(platform::World& world) {
  auto list = world.shared<LevelAssetList>();
  if (!list) {
    list = std::make_shared<LevelAssetList>(platform::AssetsDirectory() + kLevelsFolder);
    world.setShared(list);
  }
  return list;
}
