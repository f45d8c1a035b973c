/*
 * Reads the index and then the level files it names, in order, and keeps either the whole set or
 * no levels and an error. readIndex reports a fault by returning no names, so the loop in Load
 * does not run and the error stays in the list. LotAssetsOf loads when the world holds no list yet
 * and stores the result there for later callers.
 */
#include "lot/lot_asset_list.h"

#include "lot/lot_level_json.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/world.h"

namespace {

constexpr const char* kLotsFolder = "/lots";
// More levels than this in the index is a broken file, not a design.
constexpr size_t kMaxLevels = 50;

// The file names of the index, or none with `error` set.
std::vector<std::string> readIndex(const std::string& path, std::string& error) {
  auto text = platform::ReadFile(path);
  if (!text) {
    error = path + ": missing or unreadable";
    return {};
  }
  std::string parseError;
  auto json = platform::ParseJson(*text, &parseError);
  if (!json) {
    error = path + ": not JSON: " + parseError;
    return {};
  }
  // A document that is not an object gets end() here and is rejected before the list tests.
  auto levels = json->is_object() ? json->find("levels") : json->end();
  if (!json->is_object() || levels == json->end() || !levels->is_array() || levels->empty() ||
      levels->size() > kMaxLevels) {
    // The 50 is written out, so it must change together with kMaxLevels.
    error = path + ": field \"levels\": expected a list of 1 to 50 file names";
    return {};
  }
  std::vector<std::string> files;
  for (size_t i = 0; i < levels->size(); ++i) {
    const auto& name = (*levels)[i];
    // Names are joined to the index's folder, so one with a slash is refused. The position in the
    // message counts from 0.
    if (!name.is_string() || name.get<std::string>().find('/') != std::string::npos) {
      error = path + ": field \"levels[" + std::to_string(i) + "]\": expected a file name";
      return {};
    }
    files.push_back(name.get<std::string>());
  }
  return files;
}

}  // namespace

LotAssetList LotAssetList::Load(const std::string& directory) {
  LotAssetList list;
  for (const std::string& file : readIndex(directory + "/" + kIndexFile, list.error)) {
    const std::string path = directory + "/" + file;
    auto text = platform::ReadFile(path);
    LotLevelAsset level;
    if (!text) {
      list.error = path + ": missing or unreadable";
    } else if (ReadLotLevelText(*text, path, level, list.error)) {
      list.levels.push_back(std::move(level));
      continue;
    }
    // One bad file drops the levels already read: if the third of five fails, the list is empty
    // and the error tells of the third.
    list.levels.clear();
    break;
  }
  return list;
}

std::shared_ptr<const LotAssetList> LotAssetsOf(platform::World& world) {
  auto list = world.shared<LotAssetList>();
  if (!list) {
    list = std::make_shared<LotAssetList>(
        LotAssetList::Load(platform::AssetsDirectory() + kLotsFolder));
    // A list with an error is stored too, so later calls return that error without reading the
    // files again.
    world.setShared(list);
  }
  return list;
}
