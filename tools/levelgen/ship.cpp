#include "levelgen/ship.h"

#include <cstdio>

#include "level_asset/level_asset.h"
#include "level_model/generator.h"
#include "platform/files.h"
#include "puzzle_world/level_data_json.h"

namespace levelgen {

using level_model::Generated;
using level_model::GenerateLevel;
using level_model::GridLevel;
using level_model::ValidateLevel;
using level_model::Verdict;

namespace {

// Seeds tried per level before the plan is called unreachable.
constexpr int kSeedsTried = 12;

ShippedLevel handMade(const PlannedLevel& planned, const std::string& levelsDir) {
  ShippedLevel shipped;
  std::string error;
  auto level = ShippedAsset(planned.index, levelsDir, error);
  if (!level) {
    shipped.problem = error;
    return shipped;
  }
  shipped.level = *level;
  shipped.assetText = *platform::ReadFile(levelsDir + "/" + AssetFileName(planned.index));
  return shipped;
}

ShippedLevel generated(const PlannedLevel& planned, const std::vector<GridLevel>& earlier) {
  ShippedLevel shipped;
  for (int k = 0; k < kSeedsTried; ++k) {
    const std::uint64_t seed = planned.firstSeed + static_cast<std::uint64_t>(k);
    Generated g = GenerateLevel(planned.target, seed);
    if (!g.ok) {
      shipped.problem = g.problem;
      continue;
    }
    bool repeats = false;
    for (const GridLevel& e : earlier) repeats = repeats || SameLayout(e, g.level);
    if (repeats) {
      shipped.problem = "the generator repeated an earlier level";
      continue;
    }
    shipped.level = g.level;
    shipped.seed = seed;
    shipped.level.index = planned.index;
    if (planned.bossSlack >= 0) {
      shipped.level.isBossLevel = true;
      shipped.level.totalMoves = g.solution.minMoves + planned.bossSlack;
    }
    std::string error;
    auto asset = level_asset::AssetOf(shipped.level, error);
    if (!asset) {
      shipped.problem = error;
      return shipped;
    }
    shipped.assetText = LevelDataToJsonText(*asset);
    shipped.problem.clear();
    return shipped;
  }
  shipped.problem = "no seed from " + std::to_string(planned.firstSeed) + " on met the target (" +
                    shipped.problem + ")";
  return shipped;
}

}  // namespace

std::optional<GridLevel> ShippedAsset(int index, const std::string& levelsDir, std::string& error) {
  const std::string path = levelsDir + "/" + AssetFileName(index);
  const std::optional<std::string> text = platform::ReadFile(path);
  if (!text) {
    error = path + ": missing or unreadable";
    return std::nullopt;
  }
  LevelData asset;
  if (!ReadLevelDataText(*text, path, asset, error)) return std::nullopt;
  auto level = level_asset::GridLevelOf(asset, index, error);
  if (!level) error = path + ": " + error;
  return level;
}

std::string AssetFileName(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "level_%03d.json", index);
  return name;
}

bool SameLayout(const GridLevel& a, const GridLevel& b) {
  return a.width == b.width && a.height == b.height && a.vehicles == b.vehicles &&
         a.barriers == b.barriers && a.pedestrians == b.pedestrians &&
         a.closedExits == b.closedExits;
}

ShippedLevel ShipLevel(const PlannedLevel& planned, const std::vector<GridLevel>& earlier,
                       const std::string& levelsDir) {
  ShippedLevel shipped =
      planned.handMade ? handMade(planned, levelsDir) : generated(planned, earlier);
  if (!shipped.problem.empty()) return shipped;
  // Whatever made it, the level ships only when the solver proves it.
  Verdict verdict = ValidateLevel(shipped.level);
  shipped.solution = verdict.solution;
  if (!verdict.accepted) {
    shipped.problem = verdict.reason;
    return shipped;
  }
  shipped.ok = true;
  return shipped;
}

}  // namespace levelgen
