/*
 * Turns measured body centres into whole lane positions, one vehicle at a time in the level's
 * order. Each centre is converted to cells along and across its lane, rounded, checked against the
 * lane, and its cells are then claimed in a set shared by the whole board. The first failure ends
 * the reading, so a half-filled state never reaches the caller.
 */
#include "level_asset/board_reading.h"

#include <cmath>
#include <set>

#include "level_asset/level_asset.h"

namespace level_asset {

namespace {

using level_model::Axis;
using level_model::Cell;
using level_model::LotState;

// A body this far off its lane's centre line is not on the lane, cells.
constexpr float kOffLane = 0.35f;

}  // namespace

std::optional<LotState> ReadBoard(const level_model::GridLevel& level,
                                  const VehicleCentres& centres, std::string& error) {
  const auto geometry = GameGeometry(level.width, level.height);
  if (!geometry) {
    error = "no lot of " + std::to_string(level.width) + "x" + std::to_string(level.height);
    return std::nullopt;
  }
  if (centres.size() != level.vehicles.size()) {
    error = "the board holds " + std::to_string(centres.size()) + " vehicles, the level " +
            std::to_string(level.vehicles.size());
    return std::nullopt;
  }
  // Barriers claim their cells first, so a vehicle read onto one fails just as it would on another
  // vehicle. Vehicles that have left claim nothing.
  std::set<Cell> taken(level.barriers.begin(), level.barriers.end());
  LotState state;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const std::string who = "vehicle " + std::to_string(i);
    if (!centres[i]) {
      state.positions[i] = LotState::kGone;
      continue;
    }
    const level_model::Vehicle& v = level.vehicles[i];
    const bool alongX = level_model::AxisOf(v.facing) == Axis::X;
    const float size = geometry->cellSize;
    // In cells from the lot's corner: along the lane, and across it to the lane's centre.
    const float along =
        ((alongX ? centres[i]->x - geometry->origin.x : centres[i]->z - geometry->origin.z) /
         size) -
        v.length / 2.0f;
    const float across =
        ((alongX ? centres[i]->z - geometry->origin.z : centres[i]->x - geometry->origin.x) /
         size) -
        0.5f;
    // Subtracting half the length turned the centre into the vehicle's lowest cell: length 2
    // centred at 3.1 gives 2.1, so it takes cells 2 and 3. A value of -0.4 still rounds to cell 0,
    // while -0.5 rounds to -1 and is refused below.
    const int first = static_cast<int>(std::lround(along));
    const int laneLength = level_model::LaneLength(level, level_model::AxisOf(v.facing));
    if (std::fabs(across - static_cast<float>(level_model::LaneOf(v))) > kOffLane || first < 0 ||
        first + v.length > laneLength) {
      error = who + " stands off its lane";
      return std::nullopt;
    }
    state.positions[i] = static_cast<std::int8_t>(first);
    for (int k = 0; k < v.length; ++k) {
      if (!taken
               .insert(level_model::CellOnLane(level_model::AxisOf(v.facing),
                                               level_model::LaneOf(v), first + k))
               .second) {
        error = who + " shares a cell";
        return std::nullopt;
      }
    }
  }
  return state;
}

}  // namespace level_asset
