#pragma once
// A grid level as the game's level asset, and a level asset back on the
// grid. The lot's size comes from the environment (envPatchIndex picks one
// of the lot grid's lots); positions and turns follow LotGeometry centred on
// that lot, with the measures of the game's lot grid and pieces.
#include <optional>
#include <string>

#include "level_model/grid_level.h"
#include "level_model/lot_geometry.h"
#include "puzzle_world/level_data.h"

namespace level_asset {

// The geometry of the game's lot of this size, centred on the world origin;
// nullopt when no environment has a lot of that size.
std::optional<level_model::LotGeometry> GameGeometry(int width, int height);
// The environment (envPatchIndex) whose lot has this size, or -1.
int EnvironmentOf(int width, int height);

// The asset of a grid level. `level.index` (0 to 65, 150 to 159) picks the
// environment's variant and, together with each piece's number, which of
// the interchangeable templates stands where (car or van for two cells,
// road barrier or cones, either walker), so that neighbouring levels look
// different and the same level always looks the same. Nullopt, with
// `error` set, when the lot has no environment or a piece has no template.
std::optional<LevelData> AssetOf(const level_model::GridLevel& level, std::string& error);

// The grid level of an asset stored at `index`, with its boss flag and move
// budget; nullopt, with `error` naming the piece, when a piece stands off
// the grid or its template has no length on it.
std::optional<level_model::GridLevel> GridLevelOf(const LevelData& asset, int index,
                                                  std::string& error);

}  // namespace level_asset
