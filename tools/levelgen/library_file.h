#pragma once
// The puzzle library's file: one searched puzzle a line, as the search
// (`levelgen library --search`) wrote it, so that picking the shipped set
// from it takes seconds while the search took hours:
//   SEED CLIMB DEPTH POSITIONS MAP
// where MAP is the puzzle's core map (core_text.h) at its start, rows
// joined by '/'. Lines starting with '#' are comments.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level_model/core_text.h"

namespace levelgen {

struct LibraryEntry {
  std::uint64_t seed = 0;
  // Climb steps the search took from the drawn lot.
  int climb = 0;
  // Moves from the start to the win.
  int depth = 0;
  // Winnable positions of its pieces.
  std::uint64_t positions = 0;
  level_model::CoreText map;
};

std::string WriteLibraryLine(const LibraryEntry& e);
// Nullopt for a line that is not an entry (a comment, a blank line or a bad one).
std::optional<LibraryEntry> ReadLibraryLine(const std::string& line);
// Every entry of a library file's text, in order.
std::vector<LibraryEntry> ReadLibraryText(const std::string& text);

}  // namespace levelgen
