#include "level_model/gadgets.h"

#include <algorithm>
#include <array>

namespace level_model {

namespace {

// The two ways a vehicle can travel: forwards and backwards.
std::array<Direction, 2> waysOf(const Vehicle& v) {
  return {TravelDirection(v.facing, Drive::Forward), TravelDirection(v.facing, Drive::Backward)};
}

// The vehicles standing on vehicle i's way out in direction d.
std::vector<int> vehiclesOnWay(const GridLevel& level, const LotState& s, int i, Direction d) {
  std::vector<int> on;
  const std::vector<Cell> way = WayOut(level, level.vehicles[i], d);
  for (int j = 0; j < static_cast<int>(level.vehicles.size()); ++j) {
    if (j == i || s.positions[j] == LotState::kGone) continue;
    for (Cell c : VehicleCells(level.vehicles[j])) {
      if (std::find(way.begin(), way.end(), c) != way.end()) {
        on.push_back(j);
        break;
      }
    }
  }
  return on;
}

// Depth-first search for a cycle in the "stands on the only way out of" graph.
bool hasCycle(const std::vector<std::vector<int>>& edges) {
  enum Mark : std::uint8_t { kNew, kOpen, kDone };
  std::vector<Mark> mark(edges.size(), kNew);
  std::vector<std::pair<int, size_t>> stack;
  for (int root = 0; root < static_cast<int>(edges.size()); ++root) {
    if (mark[root] != kNew) continue;
    stack.push_back({root, 0});
    mark[root] = kOpen;
    while (!stack.empty()) {
      auto& [at, next] = stack.back();
      if (next == edges[at].size()) {
        mark[at] = kDone;
        stack.pop_back();
        continue;
      }
      const int to = edges[at][next++];
      if (mark[to] == kOpen) return true;
      if (mark[to] == kNew) {
        mark[to] = kOpen;
        stack.push_back({to, 0});
      }
    }
  }
  return false;
}

bool hasRing(const GridLevel& level, const Board& board) {
  const LotState s = board.start();
  std::vector<std::vector<int>> edges(level.vehicles.size());
  for (int i = 0; i < board.vehicleCount(); ++i) {
    std::vector<Direction> open;
    for (Direction d : waysOf(level.vehicles[i]))
      if (board.blockersOnWay(s, i, d) >= 0) open.push_back(d);
    if (open.size() == 1) edges[i] = vehiclesOnWay(level, s, i, open.front());
  }
  return hasCycle(edges);
}

// What the solution does with one vehicle.
struct Journey {
  std::vector<Direction> repositioning;
  std::optional<Direction> leftBy;
};

std::vector<Journey> journeys(const GridLevel& level, const Board& board,
                              const std::vector<Move>& solution) {
  std::vector<Journey> out(level.vehicles.size());
  LotState s = board.start();
  for (const Move& m : solution) {
    if (m.vehicle < 0 || m.vehicle >= board.vehicleCount()) break;
    const MoveOutcome o = board.slide(s, m);
    const Direction d = TravelDirection(level.vehicles[m.vehicle].facing, m.drive);
    if (o.result == MoveResult::Left) {
      out[m.vehicle].leftBy = d;
    } else if (o.result == MoveResult::Stopped) {
      out[m.vehicle].repositioning.push_back(d);
    }
    s = board.apply(s, m, o);
  }
  return out;
}

// The way a vehicle is headed for: the one it leaves by, or its only open one.
std::optional<Direction> headedFor(const GridLevel& level, const Board& board, int i,
                                   const Journey& j) {
  if (j.leftBy) return j.leftBy;
  std::optional<Direction> open;
  for (Direction d : waysOf(level.vehicles[i])) {
    if (board.blockersOnWay(board.start(), i, d) < 0) continue;
    if (open) return std::nullopt;
    open = d;
  }
  return open;
}

// What the solution does with a vehicle that it repositions: ahead (towards
// the way the vehicle is headed for) only, away from it only, or both.
enum class Pattern : std::uint8_t { None, Ahead, Back, Both };

Pattern patternOf(const GridLevel& level, const Board& board, int i, const Journey& j) {
  if (j.repositioning.empty()) return Pattern::None;
  const std::optional<Direction> aim = headedFor(level, board, i, j);
  if (!aim) return Pattern::None;
  bool ahead = false;
  bool back = false;
  for (Direction d : j.repositioning) (d == *aim ? ahead : back) = true;
  return ahead && back ? Pattern::Both : ahead ? Pattern::Ahead : Pattern::Back;
}

// Whether a barrier stands in lane `lane` of `axis` at a position in [from, to).
bool barrierBetween(const GridLevel& level, Axis axis, int lane, int from, int to) {
  for (Cell c : level.barriers) {
    const int at = axis == Axis::X ? c.col : c.row;
    if ((axis == Axis::X ? c.row : c.col) == lane && at >= from && at < to) return true;
  }
  return false;
}

// Two vehicles of one lane, both with a barrier on the same side and the
// lot's open edge on the other, and both driven out by the solution.
bool queueInCorridor(const GridLevel& level, const std::vector<Journey>& js, int a, int b) {
  const Vehicle& va = level.vehicles[a];
  const Vehicle& vb = level.vehicles[b];
  const Axis axis = AxisOf(va.facing);
  if (AxisOf(vb.facing) != axis || LaneOf(va) != LaneOf(vb)) return false;
  if (!js[a].leftBy || !js[b].leftBy || *js[a].leftBy != *js[b].leftBy) return false;
  const Direction out = *js[a].leftBy;
  const Vehicle& inner = (PositionOf(va) < PositionOf(vb)) == (SignOf(out) > 0) ? va : vb;
  const int lane = LaneOf(va);
  const int length = LaneLength(level, axis);
  // The barrier behind the inner vehicle, the way it does not leave by.
  return SignOf(out) > 0
             ? barrierBetween(level, axis, lane, 0, PositionOf(inner))
             : barrierBetween(level, axis, lane, PositionOf(inner) + inner.length, length);
}

bool hasCorridor(const GridLevel& level, const Board& board, const std::vector<Journey>& js) {
  for (int a = 0; a < board.vehicleCount(); ++a)
    for (int b = a + 1; b < board.vehicleCount(); ++b)
      if (queueInCorridor(level, js, a, b)) return true;
  return false;
}

bool waitsForItsEdge(const GridLevel& level, const Board& board, const std::vector<Journey>& js) {
  const LotState s = board.start();
  for (int i = 0; i < board.vehicleCount(); ++i) {
    const Vehicle& v = level.vehicles[i];
    if (!js[i].leftBy) continue;
    int closed = 0;
    for (Direction d : waysOf(v)) closed += IsClosed(level, d, LaneOf(v));
    if (closed == 1 && board.blockersOnWay(s, i, *js[i].leftBy) > 0) return true;
  }
  return false;
}

// The cells vehicle i covers standing at lane position `at`.
std::vector<Cell> cellsAt(const GridLevel& level, int i, int at) {
  Vehicle v = level.vehicles[i];
  v.cell = CellOnLane(AxisOf(v.facing), LaneOf(v), at);
  return VehicleCells(v);
}

bool shareCell(const std::vector<Cell>& a, const std::vector<Cell>& b) {
  return std::any_of(a.begin(), a.end(),
                     [&](Cell c) { return std::find(b.begin(), b.end(), c) != b.end(); });
}

// The cells of `from` that are not in `minus`.
std::vector<Cell> without(const std::vector<Cell>& from, const std::vector<Cell>& minus) {
  std::vector<Cell> out;
  for (Cell c : from)
    if (std::find(minus.begin(), minus.end(), c) == minus.end()) out.push_back(c);
  return out;
}

// One shift of a vehicle that can never leave, and how many such shifts in
// a row - each into the cells the one before vacated - it ends.
struct Shift {
  int vehicle = 0;
  std::vector<Cell> vacated;
  int links = 1;
};

// Plays the solution and follows shifts of walled-in vehicles: true when
// two or more in a row end by clearing the way of a vehicle that leaves.
bool hasBlockingChain(const GridLevel& level, const Board& board,
                      const std::vector<Move>& solution) {
  std::vector<bool> walled(level.vehicles.size());
  for (int i = 0; i < board.vehicleCount(); ++i) walled[i] = board.walledIn(board.start(), i);
  std::vector<Shift> shifts;
  // The longest row of shifts whose last one vacated one of these cells.
  auto longestInto = [&](const std::vector<Cell>& cells, int other) {
    int best = 0;
    for (const Shift& e : shifts)
      if (e.vehicle != other && shareCell(e.vacated, cells)) best = std::max(best, e.links);
    return best;
  };
  LotState s = board.start();
  for (const Move& m : solution) {
    if (m.vehicle < 0 || m.vehicle >= board.vehicleCount()) break;
    const MoveOutcome o = board.slide(s, m);
    const std::vector<Cell> before = cellsAt(level, m.vehicle, s.positions[m.vehicle]);
    if (o.result == MoveResult::Left) {
      const Direction d = TravelDirection(level.vehicles[m.vehicle].facing, m.drive);
      Vehicle v = level.vehicles[m.vehicle];
      v.cell = before.front();
      if (longestInto(WayOut(level, v, d), m.vehicle) >= 2) return true;
    } else if (o.result == MoveResult::Stopped && walled[m.vehicle]) {
      const std::vector<Cell> after = cellsAt(level, m.vehicle, o.position);
      const int links = 1 + longestInto(without(after, before), m.vehicle);
      shifts.push_back({m.vehicle, without(before, after), links});
    }
    s = board.apply(s, m, o);
  }
  return false;
}

}  // namespace

std::string_view GadgetName(Gadget g) {
  switch (g) {
    case Gadget::Loop:
      return "loop";
    case Gadget::BackUp:
      return "back-up";
    case Gadget::Shuttle:
      return "shuttle";
    case Gadget::Corridor:
      return "corridor";
    case Gadget::ClosedExit:
      return "closed exit";
    case Gadget::BlockingChain:
      return "blocking chain";
  }
  return "?";
}

std::string GadgetList(GadgetSet set) {
  std::string out;
  for (Gadget g : kAllGadgets) {
    if (!(set & GadgetBit(g))) continue;
    if (!out.empty()) out += ", ";
    out += GadgetName(g);
  }
  return out.empty() ? "-" : out;
}

std::optional<GadgetSet> ParseGadgetList(std::string_view text) {
  if (text == "-") return GadgetSet{0};
  GadgetSet set = 0;
  while (!text.empty()) {
    const size_t comma = text.find(", ");
    const std::string_view name = text.substr(0, comma);
    const auto* g = std::find_if(std::begin(kAllGadgets), std::end(kAllGadgets),
                                 [&](Gadget k) { return GadgetName(k) == name; });
    if (g == std::end(kAllGadgets)) return std::nullopt;
    set |= GadgetBit(*g);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 2);
  }
  return set;
}

GadgetSet FindGadgets(const GridLevel& level, const std::vector<Move>& solution) {
  if (!CheckLevel(level).empty()) return 0;
  const Board board(level);
  const std::vector<Journey> js = journeys(level, board, solution);
  GadgetSet set = 0;
  const bool ring = hasRing(level, board);
  for (int i = 0; i < board.vehicleCount(); ++i) {
    switch (patternOf(level, board, i, js[i])) {
      case Pattern::Ahead:
        if (ring) set |= GadgetBit(Gadget::Loop);
        break;
      case Pattern::Back:
        set |= GadgetBit(Gadget::BackUp);
        break;
      case Pattern::Both:
        set |= GadgetBit(Gadget::Shuttle);
        break;
      case Pattern::None:
        break;
    }
  }
  if (hasCorridor(level, board, js)) set |= GadgetBit(Gadget::Corridor);
  if (waitsForItsEdge(level, board, js)) set |= GadgetBit(Gadget::ClosedExit);
  if (hasBlockingChain(level, board, solution)) set |= GadgetBit(Gadget::BlockingChain);
  return set;
}

}  // namespace level_model
