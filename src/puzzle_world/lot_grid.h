#pragma once
// The lot as a grid, shared by the environment templates, the vehicle
// templates, the hand-written levels and a level solver.
//
// The parking area of a lot is `columns` x `rows` square cells of kCellSize
// metres, centred on the world origin: columns run along +x, rows along +z.
// A vehicle fills one lane (one cell wide) and kCells cells along its axis;
// its root stands kVehicleRootHeight above the ground at the centre of its
// cells. Around the parking area lies the exit zone (kExitZoneDepth deep),
// then the lot walls, then the boundary strip and the exit road whose lane
// centre runs kRoadOffset beyond the walls.
#include <array>

namespace lot_grid {

// Side of one grid cell, metres.
inline constexpr float kCellSize = 2.5f;
// Height of a vehicle's root above the ground, metres.
inline constexpr float kVehicleRootHeight = 1.0f;
// Depth of the strip between the parking area and the walls, metres.
inline constexpr float kExitZoneDepth = 1.5f;
// The exit zone's trigger fills that strip from this far beyond the parking
// area's edge, metres: a closed exit's barrier stands with its near face on
// the edge, and a vehicle it stops (which presses in by one physics step's
// travel, 0.22 m at 11 m/s, before the contact stops it) must not reach the
// zone, or it would stop answering swipes and keep pushing the barrier.
inline constexpr float kExitZoneGap = 0.5f;
// Depth of the boundary strip just beyond the walls, metres.
inline constexpr float kBoundaryDepth = 1.0f;
// Distance from a wall to the centre of the exit road, metres; the vehicles'
// FrontBackpointDistance.
inline constexpr float kRoadOffset = 3.0f;
// Length of the road beyond the last corner to the end of the route, metres.
inline constexpr float kExitRoadLength = 14.0f;

// Length in cells of each vehicle template, by its index in the builder's
// vehicle list.
enum VehicleKind { kCar = 0, kVan = 1, kBus = 2, kCarOut = 3, kVehicleKinds = 4 };
inline constexpr std::array<int, kVehicleKinds> kVehicleCells{2, 2, 3, 2};

struct LotSize {
  int columns;
  int rows;
};
// Every lot a level can stand in: from kMinLotColumns x kMinLotRows to
// kMaxLotColumns x kMaxLotRows cells, so that a level's lot fits its puzzle
// and the camera, which frames the lot, shows the puzzle as large as the
// screen allows.
inline constexpr int kMinLotColumns = 4;
inline constexpr int kMaxLotColumns = 8;
inline constexpr int kMinLotRows = 4;
inline constexpr int kMaxLotRows = 12;
// The first lots, which the earliest levels were made for.
inline constexpr std::array<LotSize, 3> kFirstLots{{{6, 8}, {7, 10}, {8, 12}}};
inline constexpr int kLotCount =
    (kMaxLotColumns - kMinLotColumns + 1) * (kMaxLotRows - kMinLotRows + 1);

// The lots of the environment templates, by envPatchIndex: the first lots
// keep their indices 0 to 2 (level assets name them), every other size
// follows, narrowest first and then by rows.
constexpr std::array<LotSize, kLotCount> AllLots() {
  std::array<LotSize, kLotCount> lots{};
  int n = 0;
  for (const LotSize& first : kFirstLots) lots[n++] = first;
  for (int columns = kMinLotColumns; columns <= kMaxLotColumns; ++columns)
    for (int rows = kMinLotRows; rows <= kMaxLotRows; ++rows) {
      bool known = false;
      for (const LotSize& first : kFirstLots)
        known = known || (first.columns == columns && first.rows == rows);
      if (!known) lots[n++] = {columns, rows};
    }
  return lots;
}
inline constexpr std::array<LotSize, kLotCount> kLots = AllLots();

// Half the parking area along x and z, metres.
constexpr float HalfWidth(LotSize lot) {
  return lot.columns * kCellSize / 2;
}
constexpr float HalfDepth(LotSize lot) {
  return lot.rows * kCellSize / 2;
}
// Centre of a column or row, metres from the origin.
constexpr float ColumnX(LotSize lot, float column) {
  return (column + 0.5f) * kCellSize - HalfWidth(lot);
}
constexpr float RowZ(LotSize lot, float row) {
  return (row + 0.5f) * kCellSize - HalfDepth(lot);
}
// Centre of a vehicle of `cells` cells whose first cell is `first`, along
// the axis of that coordinate (column for x, row for z).
constexpr float SpanCentre(float first, int cells) {
  return first + (cells - 1) / 2.0f;
}

}  // namespace lot_grid
