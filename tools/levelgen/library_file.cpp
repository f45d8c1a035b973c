/*
 * Turns library entries into single lines of text and back; fields are split at blanks and map
 * rows at '/', so a row holding either would not survive the round trip.
 */
#include "levelgen/library_file.h"

#include <sstream>

namespace levelgen {

std::string WriteLibraryLine(const LibraryEntry& e) {
  std::string map;
  for (const std::string& row : e.map) {
    if (!map.empty()) map += '/';
    map += row;
  }
  return std::to_string(e.seed) + " " + std::to_string(e.climb) + " " + std::to_string(e.depth) +
         " " + std::to_string(e.positions) + " " + map;
}

std::optional<LibraryEntry> ReadLibraryLine(const std::string& line) {
  if (line.empty() || line[0] == '#') return std::nullopt;
  std::istringstream in(line);
  LibraryEntry e;
  std::string map;
  // A missing or non-numeric field fails the whole chain, and the line is skipped like a comment.
  if (!(in >> e.seed >> e.climb >> e.depth >> e.positions >> map)) return std::nullopt;
  std::size_t from = 0;
  while (from <= map.size()) {
    const std::size_t slash = map.find('/', from);
    // Without a further slash the count is huge and substr stops at the end, giving the last row.
    e.map.push_back(map.substr(from, slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return e;
}

std::vector<LibraryEntry> ReadLibraryText(const std::string& text) {
  std::vector<LibraryEntry> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (auto e = ReadLibraryLine(line)) out.push_back(*e);
  return out;
}

}  // namespace levelgen
