#pragma once
// Random placement of the pieces of a level on free cells, for the generator.
#include <optional>
#include <vector>

#include "level_model/grid_level.h"
#include "level_model/level_random.h"

namespace level_model {

class Placement {
 public:
  Placement(LevelRandom& random, std::vector<int> lengths) : random_(random), lengths_(lengths) {}

  // Each puts piece `index` (which must exist) somewhere else at random on
  // cells no other piece uses; false, leaving the level as it was, when no
  // free place turned up.
  bool placeVehicle(GridLevel& level, int index, int length = 0);
  bool placeBarrier(GridLevel& level, int index);
  bool placePedestrian(GridLevel& level, int index);
  // Turns a vehicle round on its cells.
  void turnVehicle(GridLevel& level, int index);
  // Moves a vehicle one cell along its lane, when that cell is free.
  bool shiftVehicle(GridLevel& level, int index);
  // Adds a vehicle on free cells that can drive out at once, `length` cells
  // long or of a random length.
  bool addFreeVehicle(GridLevel& level, int length = 0);
  // Adds such a vehicle across (or in) a way out of vehicle `blocked` - the
  // way `d` if given, else one open now at random - so that one of them has
  // to leave before the other.
  bool addBlockingVehicle(GridLevel& level, int blocked, std::optional<Direction> d = std::nullopt);
  // Adds a barrier on a free cell.
  bool addBarrier(GridLevel& level);
  // Cells no piece is placed on from now on, as if taken (a core's).
  void reserve(Cell c) { reserved_.push_back(c); }

 private:
  enum class Skip { Vehicle, Barrier, Pedestrian };
  // Row-major flags of the cells used by every piece but the skipped one.
  std::vector<char> taken(const GridLevel& level, Skip kind, int index) const;
  bool free(const GridLevel& level, const std::vector<char>& used,
            const std::vector<Cell>& cells) const;
  int drawLength() { return lengths_[random_.below(static_cast<uint32_t>(lengths_.size()))]; }
  // Keeps the new last vehicle when it can drive out; else removes it.
  bool keepIfFree(GridLevel& level);

  LevelRandom& random_;
  std::vector<int> lengths_;
  std::vector<Cell> reserved_;
};

}  // namespace level_model
