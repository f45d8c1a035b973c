#pragma once
// A searched core (deep_core.h) laid into a level's lot.
#include <string>
#include <vector>

#include "level_model/grid_level.h"

namespace level_model {

// Lays the core's pieces into `lot` with the core's -X, -Z corner on cell
// `at`: its vehicles and barriers, moved there, go after the lot's own, and
// each closed opening of the core's edge becomes the lot's closed exit where
// that edge is the lot's, else a barrier on the cell just outside the core.
// An open opening inside the lot leaves its lane to run on to the lot's
// edge. False, with `error` set and `lot` unchanged, when the core does not
// fit, a piece lands on a used cell or an opening on the lot's edge is closed there.
bool EmbedCore(GridLevel& lot, const GridLevel& core, Cell at, std::string& error);

// The cells of `lot` that the core laid at `at` needs for itself: its own,
// the walls round it and the lanes from its open openings on to the lot's
// edge, which a barrier or a route would close.
std::vector<Cell> CoreCells(const GridLevel& lot, const GridLevel& core, Cell at);

}  // namespace level_model
