#include "levelgen/ship.h"

#include <algorithm>
#include <cstdio>

#include "level_asset/level_asset.h"
#include "level_model/generator.h"
#include "levelgen/library_levels.h"
#include "levelgen/parallel.h"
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

// A level picked from the library, laid as the pick left it; a boss level
// allows its minimum and the plan's slack.
ShippedLevel fromLibrary(const PlannedLevel& planned) {
  ShippedLevel shipped;
  auto level = LayLibraryLevel(*FindLibraryLevel(planned.index));
  if (!level) {
    shipped.problem = "the library's level does not lay";
    return shipped;
  }
  shipped.level = *level;
  if (planned.bossSlack >= 0) {
    const level_model::Solution s = level_model::Solve(shipped.level);
    shipped.level.isBossLevel = true;
    shipped.level.totalMoves = s.minMoves + planned.bossSlack;
  }
  std::string error;
  auto asset = level_asset::AssetOf(shipped.level, error);
  if (!asset) {
    shipped.problem = error;
    return shipped;
  }
  shipped.assetText = LevelDataToJsonText(*asset);
  return shipped;
}

bool repeatsAny(const std::vector<GridLevel>& earlier, const GridLevel& level) {
  return std::any_of(earlier.begin(), earlier.end(),
                     [&](const GridLevel& e) { return SameLayout(e, level); });
}

// The level of the first seed, from the `from`th of the plan's on, that
// meets the target and repeats none of `earlier`.
ShippedLevel generated(const PlannedLevel& planned, const std::vector<GridLevel>& earlier,
                       int from = 0) {
  ShippedLevel shipped;
  for (int k = from; k < kSeedsTried; ++k) {
    const std::uint64_t seed = planned.firstSeed + static_cast<std::uint64_t>(k);
    level_model::GeneratorOptions options;
    options.maxStatesPerSolve = planned.solveStates;
    Generated g = GenerateLevel(planned.target, seed, options);
    if (!g.ok) {
      shipped.problem = g.problem;
      continue;
    }
    if (repeatsAny(earlier, g.level)) {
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

// Whatever made it, the level ships only when the solver proves it.
void prove(ShippedLevel& shipped) {
  if (!shipped.problem.empty()) return;
  Verdict verdict = ValidateLevel(shipped.level);
  shipped.solution = verdict.solution;
  if (!verdict.accepted) {
    shipped.problem = verdict.reason;
    return;
  }
  shipped.ok = true;
}

ShippedLevel shipAlone(const PlannedLevel& planned, const std::vector<GridLevel>& earlier,
                       const std::string& levelsDir) {
  ShippedLevel shipped = planned.handMade      ? handMade(planned, levelsDir)
                         : planned.fromLibrary ? fromLibrary(planned)
                                               : generated(planned, earlier);
  prove(shipped);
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
  return shipAlone(planned, earlier, levelsDir);
}

std::vector<ShippedLevel> ShipLevels(const std::vector<PlannedLevel>& planned,
                                     std::vector<GridLevel> earlier, const std::string& levelsDir,
                                     int threads) {
  // Each level alone first, on all threads: a level's own seeds decide it
  // unless it repeats one made before it, which only the order below can
  // tell.
  std::vector<ShippedLevel> shipped(planned.size());
  ForEachIndex(planned.size(), threads,
               [&](std::size_t i) { shipped[i] = shipAlone(planned[i], {}, levelsDir); });
  // Then in the plan's order: a level that repeats an earlier one takes
  // the seeds after its own, exactly as one level after another would.
  for (std::size_t i = 0; i < planned.size(); ++i) {
    ShippedLevel& s = shipped[i];
    if (s.ok && !planned[i].handMade && !planned[i].fromLibrary && repeatsAny(earlier, s.level)) {
      const int next = static_cast<int>(s.seed - planned[i].firstSeed) + 1;
      s = generated(planned[i], earlier, next);
      prove(s);
    }
    if (s.ok) earlier.push_back(s.level);
  }
  return shipped;
}

}  // namespace levelgen
