#pragma once
// What the generator is asked to produce: the difficulty of one level.
#include <string>
#include <vector>

#include "level_model/lot_cells.h"

namespace level_model {

struct GeneratorTarget {
  // Lot size in cells.
  int width = 6;
  int height = 6;
  int vehicles = 6;
  // Exact minimum number of moves of the generated level.
  int minMoves = 8;
  int barriers = 0;
  int pedestrians = 0;
  // A car-out level: only vehicle 0 (the car-out vehicle) has to leave.
  bool carOut = false;
  // Vehicle lengths in cells, drawn with equal chance (repeat one to favour it).
  std::vector<int> lengths{2, 2, 2, 3};
  // Length in cells of the car-out vehicle.
  int carOutLength = 2;
  // The lot's exit layout: openings closed for good.
  std::vector<ClosedExit> closedExits;
  // The shortest solution has a chain of at least this many moves that
  // each wait for the one before (dependency_chain.h): 2 and more means an
  // order to find.
  int minChain = 1;
  // A searched core (deep_core.h) laid first and never moved, as its map
  // (core_text.h), with its -X, -Z corner on `coreAt`; empty for none. The
  // counts above include its vehicles, its barriers and the barriers that
  // wall it inside the lot (embed_core.h).
  std::vector<std::string> core;
  Cell coreAt;

  friend bool operator==(const GeneratorTarget&, const GeneratorTarget&) = default;
};

}  // namespace level_model
