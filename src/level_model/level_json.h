#pragma once
// The grid level file: one JSON object per level, written pretty-printed
// with a fixed member order so that regenerated files compare equal.
//
//   { "format": "zazurir-grid-level", "version": 1,
//     "index": 10, "isBossLevel": true, "totalMoves": 19,
//     "width": 7, "height": 9, "carOutVehicle": -1,
//     "vehicles": [ { "col": 0, "row": 2, "length": 2, "facing": "+X" } ],
//     "barriers": [ { "col": 3, "row": 4 } ],
//     "pedestrians": [ { "route": [ { "col": 1, "row": 1 }, { "col": 1, "row": 3 } ] } ],
//     "closedExits": [ { "side": "-Z", "lane": 2 } ],
//     "generatedFrom": { "seed": 7, "target": { ... GeneratorTarget ... } } }
//
// Only "width", "height" and "vehicles" are required; unknown members are
// refused so that a misspelt one is not silently ignored.
#include <optional>
#include <string>
#include <string_view>

#include "level_model/grid_level.h"

namespace level_model {

std::string LevelToJson(const GridLevel& level);
// The level, or nullopt with `error` set. Whether the level is well formed
// as a puzzle is checkLevel's business.
std::optional<GridLevel> LevelFromJson(std::string_view text, std::string& error);

std::string TargetToJson(const GeneratorTarget& target);
std::optional<GeneratorTarget> TargetFromJson(std::string_view text, std::string& error);

}  // namespace level_model
