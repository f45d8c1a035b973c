/*
 * Stores a picked level as one line of text, reads it back and lays it out as a playable level.
 * The line holds the index, lot size, car-out vehicle, map and pedestrian routes, split at blanks.
 * Reading checks only the form of the line; whether the level itself holds together is tested when
 * it is laid.
 */
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "level_model/embed_core.h"
#include "levelgen/library_levels.h"

namespace levelgen {

namespace {

// Keeps empty pieces: "a//b" gives three, and empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(by, from);
    out.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

// Two routes read like "1,2;1,3|4,0". No routes become "-", because an empty last field would make
// the reader's extraction fail.
std::string routesText(const std::vector<level_model::Pedestrian>& routes) {
  if (routes.empty()) return "-";
  std::string out;
  for (const level_model::Pedestrian& p : routes) {
    if (!out.empty()) out += '|';
    for (std::size_t k = 0; k < p.route.size(); ++k)
      out += (k ? ";" : "") + std::to_string(p.route[k].col) + "," + std::to_string(p.route[k].row);
  }
  return out;
}

std::optional<std::vector<level_model::Pedestrian>> readRoutes(const std::string& text) {
  std::vector<level_model::Pedestrian> routes;
  if (text == "-") return routes;
  for (const std::string& route : split(text, '|')) {
    level_model::Pedestrian p;
    for (const std::string& point : split(route, ';')) {
      const std::vector<std::string> xy = split(point, ',');
      if (xy.size() != 2) return std::nullopt;
      // std::stoi throws on text that is no number or is out of range for an int; that makes the
      // line unreadable instead of ending the program.
      try {
        p.route.push_back({std::stoi(xy[0]), std::stoi(xy[1])});
      } catch (...) {
        return std::nullopt;
      }
    }
    routes.push_back(p);
  }
  return routes;
}

}  // namespace

std::string WriteLibraryLevel(const LibraryLevel& l) {
  std::string map;
  for (const std::string& row : l.map) map += (map.empty() ? "" : "/") + row;
  return std::to_string(l.index) + " " + std::to_string(l.width) + "x" + std::to_string(l.height) +
         " " + std::to_string(l.carOut) + " " + map + " " + routesText(l.routes);
}

std::optional<LibraryLevel> ReadLibraryLevel(const std::string& line) {
  std::istringstream in(line);
  LibraryLevel l;
  std::string lot, map, routes;
  if (!(in >> l.index >> lot >> l.carOut >> map >> routes)) return std::nullopt;
  if (std::sscanf(lot.c_str(), "%dx%d", &l.width, &l.height) != 2) return std::nullopt;
  l.map = split(map, '/');
  auto r = readRoutes(routes);
  if (!r) return std::nullopt;
  l.routes = *r;
  return l;
}

std::optional<level_model::GridLevel> LayLibraryLevel(const LibraryLevel& l) {
  level_model::GridLevel core;
  std::string error;
  if (!level_model::ParseCoreText(l.map, core, error)) return std::nullopt;
  level_model::GridLevel lot;
  lot.width = l.width;
  lot.height = l.height;
  // The offset puts the core in the lot's far corner: a 6x6 core in an 8x7 lot starts at 2, 1.
  if (!level_model::EmbedCore(lot, core, {l.width - core.width, l.height - core.height}, error))
    return std::nullopt;
  // This check has to follow EmbedCore, which fills in the vehicles: with 5 of them, carOut 4
  // passes and 5 is refused.
  if (l.carOut >= static_cast<int>(lot.vehicles.size())) return std::nullopt;
  lot.carOutVehicle = l.carOut;
  lot.pedestrians = l.routes;
  lot.index = l.index;
  // Runs last so that it sees the car-out vehicle, routes and index as well; an empty answer means
  // no complaint.
  if (!level_model::CheckLevel(lot).empty()) return std::nullopt;
  return lot;
}

// The pointer refers into the list LibraryLevels returns, so the caller does not own it; null
// means no level has this index.
const LibraryLevel* FindLibraryLevel(int index) {
  const std::vector<LibraryLevel>& all = LibraryLevels();
  auto it = std::find_if(all.begin(), all.end(),
                         [index](const LibraryLevel& l) { return l.index == index; });
  return it == all.end() ? nullptr : &*it;
}

}  // namespace levelgen
