#pragma once
// The levels picked from the puzzle library (`levelgen library --pick`),
// kept as data so that `levelgen ship` lays them again in milliseconds:
// one line a level,
//   INDEX WxH CAROUT MAP ROUTES
// INDEX the asset index; WxH the lot; CAROUT the car-out vehicle's number
// in the map (letters in order, a = 0) or -1; MAP the puzzle's map
// (core_text.h, rows joined by '/') laid in the lot's +X, +Z corner; ROUTES
// "-" or the pedestrians' routes, '|' between routes and ';' between the
// points "col,row" of one.
#include <optional>
#include <string>
#include <vector>

#include "level_model/core_text.h"
#include "level_model/grid_level.h"

namespace levelgen {

struct LibraryLevel {
  int index = 0;
  int width = 8;
  int height = 12;
  int carOut = -1;
  level_model::CoreText map;
  std::vector<level_model::Pedestrian> routes;
};

std::string WriteLibraryLevel(const LibraryLevel& l);
std::optional<LibraryLevel> ReadLibraryLevel(const std::string& line);

// The level: the map laid in the lot, with its routes and car-out vehicle;
// nullopt when the map does not parse or fit.
std::optional<level_model::GridLevel> LayLibraryLevel(const LibraryLevel& l);

// The shipped set's picked levels (library_levels.cpp, written by the pick).
const std::vector<LibraryLevel>& LibraryLevels();
const LibraryLevel* FindLibraryLevel(int index);

}  // namespace levelgen
