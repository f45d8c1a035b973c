#pragma once
// Making the shipped level set from the plan (shipped_plan.h): each planned
// level is generated (or, made by hand, read back and checked), proven by
// the solver and turned into the game's level asset text.
#include <optional>
#include <string>
#include <vector>

#include "level_model/grid_level.h"
#include "level_model/solver.h"
#include "levelgen/shipped_plan.h"

namespace levelgen {

struct ShippedLevel {
  bool ok = false;
  level_model::GridLevel level;
  level_model::Solution solution;
  std::uint64_t seed = 0;
  // The asset's file text when ok.
  std::string assetText;
  // Why not, when not ok.
  std::string problem;
};

// "level_007.json" for index 7.
std::string AssetFileName(int index);

// Makes one planned level. `earlier` are the levels made before it, none of
// which it may repeat; `levelsDir` holds the hand-made assets.
ShippedLevel ShipLevel(const PlannedLevel& planned,
                       const std::vector<level_model::GridLevel>& earlier,
                       const std::string& levelsDir);

// Makes planned levels in order, as ShipLevel one after another would
// (the same levels, byte for byte), on up to `threads` threads. `earlier`
// are the levels made before the first of them.
std::vector<ShippedLevel> ShipLevels(const std::vector<PlannedLevel>& planned,
                                     std::vector<level_model::GridLevel> earlier,
                                     const std::string& levelsDir, int threads);

// The level asset `index` of `levelsDir` on the grid, or nullopt with `error` set.
std::optional<level_model::GridLevel> ShippedAsset(int index, const std::string& levelsDir,
                                                   std::string& error);

// Whether two levels place the same pieces on the same lot.
bool SameLayout(const level_model::GridLevel& a, const level_model::GridLevel& b);

}  // namespace levelgen
