/*
 * Works out moves on bit masks of the lot's rows and columns, so a lane is tested with a few
 * shifts instead of a walk over its cells. The constructor derives once what never changes: lanes,
 * barriers and route cells. For a given state, occupy adds the vehicles to the barriers, and
 * slide, arrivals and departures then read the one mask of the vehicle's lane. Each occupied cell
 * is held twice, in its row's mask and in its column's, and both have to be updated together. An
 * Occupancy passed along with a LotState must describe that same state.
 */
#include "level_model/board.h"

#include <bit>

namespace level_model {

namespace {

void mark(Occupancy& o, Cell c) {
  o.rows[c.row] |= static_cast<std::uint16_t>(1u << c.col);
  o.columns[c.col] |= static_cast<std::uint16_t>(1u << c.row);
}

// Bits at and above `from`, below `to`.
unsigned span(int from, int to) {
  // From 1 to 3 this is 0b111 & ~0b001 = 0b110, cells 1 and 2. Equal bounds give 0, so a vehicle
  // that touches the edge has an empty way there.
  return ((1u << to) - 1) & ~((1u << from) - 1);
}

}  // namespace

Board::Board(const GridLevel& level, PedestrianRule rule) : level_(level) {
  for (const Vehicle& v : level_.vehicles) {
    Axis axis = AxisOf(v.facing);
    Lane l{axis, LaneOf(v), v.length, LaneLength(level_, axis), v.facing};
    l.closedBelow =
        IsClosed(level_, axis == Axis::X ? Direction::NegativeX : Direction::NegativeZ, l.lane);
    l.closedAbove =
        IsClosed(level_, axis == Axis::X ? Direction::PositiveX : Direction::PositiveZ, l.lane);
    l.forwardUp = SignOf(v.facing) > 0;
    lanes_.push_back(l);
  }
  for (const Pedestrian& p : level_.pedestrians) {
    for (const RouteCell& r : RouteCellAxes(p)) {
      // RouteIsWall puts a route cell into its row and its column, so it closes lanes of both
      // axes. Under TimedCrossing a cell walked along X goes into the row alone and the column
      // through it stays open; a cell walked along both axes still closes both.
      const bool wall = rule == PedestrianRule::RouteIsWall;
      if (wall || r.alongX)
        routes_.rows[r.cell.row] |= static_cast<std::uint16_t>(1u << r.cell.col);
      if (wall || r.alongZ)
        routes_.columns[r.cell.col] |= static_cast<std::uint16_t>(1u << r.cell.row);
    }
  }
  // Has to follow the pedestrian loop: before it routes_ is all zero and every lane would look
  // free of routes.
  for (Lane& l : lanes_) l.routes = (l.axis == Axis::X ? routes_.rows : routes_.columns)[l.lane];
  for (Cell c : level_.barriers) mark(barriers_, c);
}

LotState Board::start() const {
  LotState s;
  // Entries past the last vehicle keep their initial 0, so comparing two states of one level
  // compares only real differences.
  for (size_t i = 0; i < level_.vehicles.size(); ++i) {
    s.positions[i] = static_cast<std::int8_t>(PositionOf(level_.vehicles[i]));
  }
  return s;
}

bool Board::isWon(const LotState& s) const {
  // With a car-out vehicle its own departure decides, whatever else still stands. A negative index
  // means that every vehicle has to be gone.
  if (level_.carOutVehicle >= 0) return s.positions[level_.carOutVehicle] == LotState::kGone;
  for (size_t i = 0; i < lanes_.size(); ++i) {
    if (s.positions[i] != LotState::kGone) return false;
  }
  return true;
}

void Board::occupy(const LotState& s, Occupancy& out) const {
  // The assignment also wipes what `out` held before, so one Occupancy can be reused for many
  // states.
  out = barriers_;
  for (size_t i = 0; i < lanes_.size(); ++i) {
    int at = s.positions[i];
    if (at == LotState::kGone) continue;
    const Lane& l = lanes_[i];
    auto& along = l.axis == Axis::X ? out.rows : out.columns;
    auto& across = l.axis == Axis::X ? out.columns : out.rows;
    // A vehicle along X in row 4, at position 2 with length 2, sets bits 2 and 3 of rows[4] here
    // and bit 4 of columns[2] and columns[3] below.
    along[l.lane] |= static_cast<std::uint16_t>(span(at, at + l.length));
    for (int k = at; k < at + l.length; ++k) across[k] |= static_cast<std::uint16_t>(1u << l.lane);
  }
}

void Board::relocate(Occupancy& o, int vehicle, int from, int to) const {
  const Lane& l = lanes_[vehicle];
  auto& along = l.axis == Axis::X ? o.rows : o.columns;
  auto& across = l.axis == Axis::X ? o.columns : o.rows;
  const auto bit = static_cast<std::uint16_t>(1u << l.lane);
  // Clearing comes before setting because old and new cells can overlap: a vehicle of length 2
  // going from 1 to 2 keeps cell 2, which would be lost in the other order. `from` must be a real
  // position, not kGone, as it is used as a shift.
  along[l.lane] &= static_cast<std::uint16_t>(~span(from, from + l.length));
  for (int k = from; k < from + l.length; ++k) across[k] &= static_cast<std::uint16_t>(~bit);
  if (to == LotState::kGone) return;
  along[l.lane] |= static_cast<std::uint16_t>(span(to, to + l.length));
  for (int k = to; k < to + l.length; ++k) across[k] |= bit;
}

MoveOutcome Board::slide(const Occupancy& occupancy, const LotState& s, Move m) const {
  int from = s.positions[m.vehicle];
  if (from == LotState::kGone) return {MoveResult::Gone, from};
  const Lane& l = lanes_[m.vehicle];
  // The mask still holds the vehicle's own cells; they do no harm, as only bits ahead of the front
  // or behind the rear are looked at.
  unsigned obstacles = (l.axis == Axis::X ? occupancy.rows : occupancy.columns)[l.lane];
  unsigned routes = l.routes;
  if (l.forwardUp == (m.drive == Drive::Forward)) {
    // The nearest obstacle and route cell ahead of the front; the lane's length when none.
    unsigned ahead = span(from + l.length, l.laneLength);
    // In a lane of 6 with a vehicle of length 2 at 1 and an obstacle on cell 5, `ahead` covers
    // cells 3 to 5, the lowest set bit is 5 and the vehicle stops at 5 - 2 = 3.
    int obstacle = (obstacles & ahead) ? std::countr_zero(obstacles & ahead) : l.laneLength;
    int route = (routes & ahead) ? std::countr_zero(routes & ahead) : l.laneLength;
    // Strictly nearer: if the obstacle stands on the route cell itself, the vehicle stops before
    // entering it and the move is allowed.
    if (route < obstacle) return {MoveResult::Forbidden, from};
    if (obstacle == l.laneLength && !l.closedAbove) return {MoveResult::Left, LotState::kGone};
    // At a closed end with nothing in the way, the lane's length serves as the obstacle, so the
    // vehicle stops flush with the edge.
    int to = obstacle - l.length;
    return to == from ? MoveOutcome{MoveResult::Blocked, from}
                      : MoveOutcome{MoveResult::Stopped, to};
  }
  // Behind the rear, the nearest obstacle and route cell; -1 when none.
  unsigned behind = span(0, from);
  // bit_width counts up to the highest set bit: an obstacle on cell 1 gives 2 - 1 = 1 and a stop
  // at 2. An empty way gives -1, so at a closed end the stop below comes out as 0.
  int obstacle = std::bit_width(obstacles & behind) - 1;
  int route = std::bit_width(routes & behind) - 1;
  if (route > obstacle) return {MoveResult::Forbidden, from};
  if (obstacle < 0 && !l.closedBelow) return {MoveResult::Left, LotState::kGone};
  int to = obstacle + 1;
  return to == from ? MoveOutcome{MoveResult::Blocked, from} : MoveOutcome{MoveResult::Stopped, to};
}

MoveOutcome Board::slide(const LotState& s, Move m) const {
  Occupancy occupancy;
  occupy(s, occupancy);
  return slide(occupancy, s, m);
}

LotState Board::apply(const LotState& s, Move m, MoveOutcome outcome) const {
  LotState next = s;
  if (outcome.result == MoveResult::Stopped || outcome.result == MoveResult::Left) {
    // For Left the outcome's position is kGone, so the same assignment takes the vehicle off the
    // lot. The outcome must come from slide for this state and move.
    next.positions[m.vehicle] = static_cast<std::int8_t>(outcome.position);
  }
  return next;
}

std::vector<Move> Board::usefulMoves(const LotState& s) const {
  Occupancy occupancy;
  occupy(s, occupancy);
  std::vector<Move> moves;
  for (int i = 0; i < vehicleCount(); ++i) {
    for (Drive d : {Drive::Forward, Drive::Backward}) {
      MoveResult r = slide(occupancy, s, {i, d}).result;
      if (r == MoveResult::Stopped || r == MoveResult::Left) moves.push_back({i, d});
    }
  }
  return moves;
}

void Board::arrivals(const Lane& l, int vehicle, int at, unsigned obstacles,
                     std::vector<Predecessor>& out) const {
  const unsigned blocked = obstacles | l.routes;
  // Driving up the lane stops here when an obstacle (or the closed end) is
  // just ahead; it came from any cell below it that it could drive over.
  const int front = at + l.length;
  // Only an obstacle or a closed end can have stopped the vehicle. A route cell just ahead does
  // not count, since slide forbids a move that would run into it.
  const bool stopAbove = front == l.laneLength ? l.closedAbove : ((obstacles >> front) & 1u) != 0;
  if (stopAbove) {
    // Each step down adds just cell p to the way, so testing that one cell is enough. Standing at
    // 3 with a barrier on cell 0, the vehicle may have come from 2 or 1.
    for (int p = at - 1; p >= 0 && !((blocked >> p) & 1u); --p) out.push_back({vehicle, p});
  }
  const bool stopBelow = at == 0 ? l.closedBelow : ((obstacles >> (at - 1)) & 1u) != 0;
  if (stopBelow) {
    // Here the cell added by each step is the vehicle's top one, p + length - 1. In an empty lane
    // of 5, closed below, a vehicle of length 2 at 0 may have come from 1, 2 or 3.
    for (int p = at + 1; p + l.length <= l.laneLength && !((blocked >> (p + l.length - 1)) & 1u);
         ++p) {
      out.push_back({vehicle, p});
    }
  }
}

void Board::departures(const Lane& l, int vehicle, unsigned obstacles,
                       std::vector<Predecessor>& out) const {
  const unsigned blocked = obstacles | l.routes;
  // Out by the upper end from wherever the way there is clear.
  if (!l.closedAbove) {
    int p = l.laneLength - l.length;
    // Every way out upwards runs over these topmost cells, so if one is blocked no start is
    // possible. In a lane of 6 with length 2 and cell 1 blocked, the starts are 4, 3 and 2.
    if ((blocked & span(p, l.laneLength)) == 0) {
      for (; p >= 0 && !((blocked >> p) & 1u); --p) out.push_back({vehicle, p});
    }
  }
  // Tested apart from the upper end: a position with both ways clear is appended twice, once for
  // each end.
  if (!l.closedBelow && (blocked & span(0, l.length)) == 0) {
    for (int p = 0; p + l.length <= l.laneLength && !((blocked >> (p + l.length - 1)) & 1u); ++p) {
      out.push_back({vehicle, p});
    }
  }
}

// A move shifts one vehicle, so each vehicle's last move is undone alone, with the others standing
// where `s` has them.
void Board::predecessors(const LotState& s, std::vector<Predecessor>& out) const {
  Occupancy occupancy;
  occupy(s, occupancy);
  for (int i = 0; i < vehicleCount(); ++i) {
    const Lane& l = lanes_[i];
    unsigned obstacles = (l.axis == Axis::X ? occupancy.rows : occupancy.columns)[l.lane];
    const int at = s.positions[i];
    if (at == LotState::kGone) {
      departures(l, i, obstacles, out);
      continue;
    }
    // The lane as the vehicle found it: without its own cells.
    obstacles &= ~span(at, at + l.length);
    arrivals(l, i, at, obstacles, out);
  }
}

void Board::clearLeavers(LotState& s, std::vector<Move>* moves) const {
  Occupancy occupancy;
  occupy(s, occupancy);
  clearLeavers(s, occupancy, moves);
}

void Board::clearLeavers(LotState& s, Occupancy occupancy, std::vector<Move>* moves) const {
  // A departure can free a vehicle of lower index that this pass has already gone by, so passes
  // repeat until one removes nothing.
  for (bool progress = true; progress;) {
    progress = false;
    for (int i = 0; i < vehicleCount(); ++i) {
      int at = s.positions[i];
      if (at == LotState::kGone) continue;
      const Lane& l = lanes_[i];
      auto& along = l.axis == Axis::X ? occupancy.rows : occupancy.columns;
      if (!free(l, at, along[l.lane])) continue;
      if (moves) {
        // free has found at least one end open, so if driving forwards does not leave, backwards
        // does. This has to run before the vehicle is taken off, or slide would answer Gone.
        bool forward = slide(occupancy, s, {i, Drive::Forward}).result == MoveResult::Left;
        moves->push_back({i, forward ? Drive::Forward : Drive::Backward});
      }
      relocate(occupancy, i, at, LotState::kGone);
      s.positions[i] = LotState::kGone;
      progress = true;
    }
  }
}

bool Board::walledIn(const LotState& s, int vehicle) const {
  int at = s.positions[vehicle];
  if (at == LotState::kGone) return false;
  const Lane& l = lanes_[vehicle];
  // Other vehicles are left out because they may still move; barriers and routes cannot.
  unsigned fixed = (l.axis == Axis::X ? barriers_.rows : barriers_.columns)[l.lane] | l.routes;
  bool above = l.closedAbove || (fixed & span(at + l.length, l.laneLength)) != 0;
  bool below = l.closedBelow || (fixed & span(0, at)) != 0;
  return above && below;
}

int Board::blockersOnWay(const LotState& s, int vehicle, Direction d) const {
  const Lane& l = lanes_[vehicle];
  // The vehicle must still be in the lot, as its position goes straight into span.
  int at = s.positions[vehicle];
  bool up = SignOf(d) > 0;
  if (up ? l.closedAbove : l.closedBelow) return -1;
  unsigned way = up ? span(at + l.length, l.laneLength) : span(0, at);
  unsigned fixed = (l.axis == Axis::X ? barriers_.rows : barriers_.columns)[l.lane] | l.routes;
  if (fixed & way) return -1;
  int count = 0;
  for (size_t i = 0; i < lanes_.size(); ++i) {
    int p = s.positions[i];
    if (static_cast<int>(i) == vehicle || p == LotState::kGone) continue;
    const Lane& o = lanes_[i];
    // The other vehicle's cells as bits of this lane, if it stands across or in it.
    unsigned cells = 0;
    if (o.axis == l.axis) {
      if (o.lane == l.lane) cells = span(p, p + o.length);
    } else if (l.lane >= p && l.lane < p + o.length) {
      // A crossing vehicle covers one cell of this lane, at its own lane number. With p = 3 and
      // length 2 it covers lanes 3 and 4, so it counts for lane 4 but not for lane 5.
      cells = 1u << o.lane;
    }
    // Adds one per vehicle, however many of its cells lie on the way.
    count += (cells & way) != 0;
  }
  return count;
}

std::vector<Direction> Board::waysOut(const LotState& s, int vehicle) const {
  std::vector<Direction> ways;
  for (Drive d : {Drive::Forward, Drive::Backward}) {
    // A vehicle that has left gives Gone both times, so the list stays empty.
    if (slide(s, {vehicle, d}).result == MoveResult::Left) {
      ways.push_back(TravelDirection(lanes_[vehicle].facing, d));
    }
  }
  return ways;
}

int Board::present(const LotState& s) const {
  int n = 0;
  for (int i = 0; i < vehicleCount(); ++i) n += s.positions[i] != LotState::kGone;
  return n;
}

}  // namespace level_model
