#pragma once
// What a level asset may hold beyond its file format: no more vehicles than
// its lot has room for, no vehicle overlapping another, none standing on a
// barrier. A file can say anything; a level that breaks these cannot be
// played (overlapping bodies push each other apart at once) and thousands
// of vehicles slow every frame to a crawl.
#include <string>

#include "puzzle_world/level_data.h"

// Vehicles the lot of environment `envPatchIndex` holds at most: its cells
// over the cells of the shortest vehicle; 0 for an environment with no lot.
int VehicleCapacity(int envPatchIndex);

// True when `level` keeps to the rules above; otherwise false with `error`
// naming `source` and the field, for example
// `level_019.json: field "vehiclePOSArr[3]": vehicle 3 overlaps vehicle 1`.
// Template indices outside the lists are left to the builder's own check.
bool CheckLevelContents(const LevelData& level, const std::string& source, std::string& error);
