#pragma once
// The stored form of a level asset: one JSON object whose members are the
// fields of LevelData in declaration order; (x, y, z) values are arrays of
// three numbers, routes are objects with the fields of WaypointInfo.
#include <string>

#include "puzzle_world/level_data.h"

// Pretty-printed (two-space indent), members in field order, floats in their
// shortest exact form, so that a solver's output diffs cleanly.
std::string LevelDataToJsonText(const LevelData& level);

// Reads a level asset. Every field must be present with its type; the
// per-vehicle, per-barrier and per-pedestrian arrays must agree in length and
// each route's arrays must hold `waypointsCount` entries. On failure `error`
// names `source` and the offending field, and `level` is left unchanged.
bool ReadLevelDataText(const std::string& text, const std::string& source, LevelData& level,
                       std::string& error);
