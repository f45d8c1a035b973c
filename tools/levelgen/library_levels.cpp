// Written by `levelgen library --pick ... --write`; do not edit by hand.
#include "levelgen/library_levels.h"

namespace levelgen {

const std::vector<LibraryLevel>& LibraryLevels() {
  static const std::vector<LibraryLevel> levels = [] {
    std::vector<LibraryLevel> out;
    return out;
  }();
  return levels;
}

}  // namespace levelgen
