/*
 * Puts vehicles, barriers and pedestrian routes on random free cells by drawing a candidate,
 * testing it and drawing again, up to kPlacementTries times. The placing methods first have
 * taken() flag the occupied cells, leaving out the piece being moved, and write to the level only
 * once free() accepts the candidate. The adding methods append to the level's lists and drop the
 * new piece again on failure. An added vehicle must also pass keepIfFree(), which asks a fresh
 * Board whether it can drive out.
 */
#include "level_model/placement.h"

#include "level_model/board.h"

namespace level_model {

namespace {

// Random picks tried before a piece is declared to have no room.
constexpr int kPlacementTries = 200;
// Pedestrian routes are straight walks of this many cells.
constexpr int kShortestRoute = 2;
constexpr int kLongestRoute = 4;

Direction randomDirection(LevelRandom& random) {
  return kAllDirections[random.below(4)];
}

}  // namespace

// An `index` of -1 matches no piece, so nothing is left out. Pieces are marked without a bounds
// check and so must lie inside the lot; only reserved cells may lie outside it.
std::vector<char> Placement::taken(const GridLevel& level, Skip kind, int index) const {
  std::vector<char> used(static_cast<size_t>(level.width * level.height), 0);
  auto mark = [&](Cell c) { used[c.row * level.width + c.col] = 1; };
  for (Cell c : reserved_)
    if (Inside(level, c)) mark(c);
  for (size_t i = 0; i < level.vehicles.size(); ++i) {
    if (kind == Skip::Vehicle && static_cast<int>(i) == index) continue;
    for (Cell c : VehicleCells(level.vehicles[i])) mark(c);
  }
  for (size_t i = 0; i < level.barriers.size(); ++i) {
    if (kind != Skip::Barrier || static_cast<int>(i) != index) mark(level.barriers[i]);
  }
  for (size_t i = 0; i < level.pedestrians.size(); ++i) {
    if (kind == Skip::Pedestrian && static_cast<int>(i) == index) continue;
    for (Cell c : RouteCells(level.pedestrians[i])) mark(c);
  }
  return used;
}

bool Placement::free(const GridLevel& level, const std::vector<char>& used,
                     const std::vector<Cell>& cells) const {
  for (Cell c : cells) {
    if (!Inside(level, c) || used[c.row * level.width + c.col]) return false;
  }
  return true;
}

bool Placement::placeVehicle(GridLevel& level, int index, int length) {
  std::vector<char> used = taken(level, Skip::Vehicle, index);
  for (int t = 0; t < kPlacementTries; ++t) {
    Vehicle v;
    v.length =
        length > 0 ? length : lengths_[random_.below(static_cast<uint32_t>(lengths_.size()))];
    v.facing = randomDirection(random_);
    Axis axis = AxisOf(v.facing);
    int lanes = axis == Axis::X ? level.height : level.width;
    // The number of first cells that keep the vehicle within its lane: length 3 in a lane of 6
    // gives 4, starts 0 to 3. Without room only this try is lost, as the next draw may give a
    // shorter vehicle or a longer lane.
    int room = LaneLength(level, axis) - v.length + 1;
    if (room <= 0) continue;
    v.cell = CellOnLane(axis, static_cast<int>(random_.below(static_cast<uint32_t>(lanes))),
                        static_cast<int>(random_.below(static_cast<uint32_t>(room))));
    if (!free(level, used, VehicleCells(v))) continue;
    level.vehicles[index] = v;
    return true;
  }
  return false;
}

bool Placement::placeBarrier(GridLevel& level, int index) {
  std::vector<char> used = taken(level, Skip::Barrier, index);
  for (int t = 0; t < kPlacementTries; ++t) {
    Cell c{static_cast<int>(random_.below(static_cast<uint32_t>(level.width))),
           static_cast<int>(random_.below(static_cast<uint32_t>(level.height)))};
    if (!free(level, used, {c})) continue;
    level.barriers[index] = c;
    return true;
  }
  return false;
}

bool Placement::placePedestrian(GridLevel& level, int index) {
  std::vector<char> used = taken(level, Skip::Pedestrian, index);
  for (int t = 0; t < kPlacementTries; ++t) {
    int cells =
        kShortestRoute + static_cast<int>(random_.below(kLongestRoute - kShortestRoute + 1));
    Direction d = randomDirection(random_);
    int step = SignOf(d);
    Cell a{static_cast<int>(random_.below(static_cast<uint32_t>(level.width))),
           static_cast<int>(random_.below(static_cast<uint32_t>(level.height)))};
    // The far end of the walk: 3 cells towards -X from column 5 end at column 3. It may fall
    // outside the lot, so it is tested before the route's cells are worked out.
    Cell b = a;
    (AxisOf(d) == Axis::X ? b.col : b.row) += step * (cells - 1);
    Pedestrian p{{a, b}};
    if (!Inside(level, b) || !free(level, used, RouteCells(p))) continue;
    level.pedestrians[index] = p;
    return true;
  }
  return false;
}

// The first cell is the one with the lowest coordinate whichever way the vehicle faces, so
// reversing the facing leaves its cells unchanged.
void Placement::turnVehicle(GridLevel& level, int index) {
  Vehicle& v = level.vehicles[index];
  v.facing = Opposite(v.facing);
}

// Tries a single direction, drawn at random, so false does not mean that the other side is blocked
// too.
bool Placement::shiftVehicle(GridLevel& level, int index) {
  std::vector<char> used = taken(level, Skip::Vehicle, index);
  Vehicle v = level.vehicles[index];
  int step = random_.chance(1, 2) ? 1 : -1;
  (AxisOf(v.facing) == Axis::X ? v.cell.col : v.cell.row) += step;
  if (!free(level, used, VehicleCells(v))) return false;
  level.vehicles[index] = v;
  return true;
}

bool Placement::keepIfFree(GridLevel& level) {
  Board board(level);
  int last = static_cast<int>(level.vehicles.size()) - 1;
  if (!board.waysOut(board.start(), last).empty()) return true;
  level.vehicles.pop_back();
  return false;
}

// Works on a placeholder at the end of the list, which placeVehicle() overwrites. keepIfFree()
// removes a rejected vehicle, so a new placeholder is appended for the next try, and one is left
// to remove after the loop however it ended.
bool Placement::addFreeVehicle(GridLevel& level, int length) {
  level.vehicles.emplace_back();
  int index = static_cast<int>(level.vehicles.size()) - 1;
  for (int t = 0; t < kPlacementTries; ++t) {
    if (!placeVehicle(level, index, length)) break;
    if (keepIfFree(level)) return true;
    level.vehicles.emplace_back();
  }
  level.vehicles.pop_back();
  return false;
}

bool Placement::addBlockingVehicle(GridLevel& level, int blocked, std::optional<Direction> d) {
  if (!d) {
    Board board(level);
    std::vector<Direction> ways = board.waysOut(board.start(), blocked);
    if (ways.empty()) return false;
    d = ways[random_.below(static_cast<uint32_t>(ways.size()))];
  }
  std::vector<Cell> way = WayOut(level, level.vehicles[blocked], *d);
  if (way.empty()) return false;
  // Stays valid through all the tries, since keepIfFree() takes a rejected vehicle off the level
  // again.
  std::vector<char> used = taken(level, Skip::Vehicle, -1);
  Axis blockedAxis = AxisOf(level.vehicles[blocked].facing);
  for (int t = 0; t < kPlacementTries; ++t) {
    Cell target = way[random_.below(static_cast<uint32_t>(way.size()))];
    Vehicle v;
    v.length = drawLength();
    // Mostly across the way; sometimes in the same lane, ahead of it.
    Axis axis = random_.chance(3, 4) ? (blockedAxis == Axis::X ? Axis::Z : Axis::X) : blockedAxis;
    bool positive = random_.chance(1, 2);
    v.facing = axis == Axis::X ? (positive ? Direction::PositiveX : Direction::NegativeX)
                               : (positive ? Direction::PositiveZ : Direction::NegativeZ);
    int along = axis == Axis::X ? target.col : target.row;
    int lane = axis == Axis::X ? target.row : target.col;
    // Starting 0 to length - 1 cells before the target makes the vehicle cover it in every case:
    // length 3 over column 4 starts at 4, 3 or 2. A start outside the lot is turned down by
    // free().
    v.cell = CellOnLane(axis, lane,
                        along - static_cast<int>(random_.below(static_cast<uint32_t>(v.length))));
    if (!free(level, used, VehicleCells(v))) continue;
    level.vehicles.push_back(v);
    if (keepIfFree(level)) return true;
  }
  return false;
}

bool Placement::addBarrier(GridLevel& level) {
  level.barriers.emplace_back();
  if (placeBarrier(level, static_cast<int>(level.barriers.size()) - 1)) return true;
  level.barriers.pop_back();
  return false;
}

}  // namespace level_model
