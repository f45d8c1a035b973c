#pragma once
// A searched core (deep_core.h) written as a small map, so that a plan can
// keep the cores it uses as they were found: a climb takes far too long to
// be replayed each time the level set is made.
//
// Rows run from the core's +Z edge at the top down to its -Z edge, one
// character a cell, inside a border of one character:
//   border  '#' a closed opening, '.' an open one, '+' the four corners;
//   inside  '.' a free cell, 'X' a barrier, and each vehicle a run of one
//           lower-case letter along its lane with the cell it faces (its
//           nose) in capitals: "aaA" on a row faces +X, "Aa" faces -X.
// For example, a 3x2 core with one vehicle facing +Z and one opening on
// its -X edge:
//   +###+
//   #.A.#
//   ..aX#
//   +###+
#include <string>
#include <vector>

#include "level_model/grid_level.h"

namespace level_model {

using CoreText = std::vector<std::string>;

// The core's size, barriers, vehicles (in the order of their letters) and
// closed openings; false with `error` set when the text is not a core map.
bool ParseCoreText(const CoreText& text, GridLevel& core, std::string& error);

// The map of a core with at most 26 vehicles; ParseCoreText reads it back
// to the same pieces.
CoreText WriteCoreText(const GridLevel& core);

}  // namespace level_model
