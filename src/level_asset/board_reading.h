#pragma once
// The position on the board now, read from where the vehicles stand in the
// world after physics: a vehicle that hit something stands up to a back-off
// off its cells' centre, so each is put on the cells nearest to its body
// along its own lane. The caller says which vehicles have left.
#include <optional>
#include <string>
#include <vector>

#include "level_model/board.h"
#include "level_model/lot_geometry.h"

namespace level_asset {

// Centres of the vehicles' bodies in the level's order, metres; nullopt for
// a vehicle that has left (or is leaving) the lot.
using VehicleCentres = std::vector<std::optional<level_model::Vec3f>>;

// The position of `level`'s vehicles, laid out by the game's geometry for
// its lot. Nullopt with `error` set when a vehicle stands off its lane or
// its cells, or two pieces would share a cell: a board caught in the middle
// of a move, which no hint can be read from.
std::optional<level_model::LotState> ReadBoard(const level_model::GridLevel& level,
                                               const VehicleCentres& centres, std::string& error);

}  // namespace level_asset
