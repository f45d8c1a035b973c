#include "level_model/dependency_chain.h"

#include <algorithm>

namespace level_model {

namespace {

// Cells of one lane as bits, bit k the lane's k-th cell.
struct LaneCells {
  Axis axis = Axis::X;
  int lane = 0;
  unsigned bits = 0;
};

bool meet(const LaneCells& a, const LaneCells& b) {
  if (a.axis == b.axis) return a.lane == b.lane && (a.bits & b.bits) != 0;
  // Across: the lanes cross at cell b.lane of a's lane, which is cell
  // a.lane of b's.
  return ((a.bits >> b.lane) & 1u) != 0 && ((b.bits >> a.lane) & 1u) != 0;
}

unsigned span(int from, int to) {
  if (to <= from) return 0;
  return ((1u << to) - 1) & ~((1u << from) - 1);
}

}  // namespace

int LongestChain(const GridLevel& level, const std::vector<Move>& solution) {
  if (!CheckLevel(level).empty()) return 0;
  const Board board(level);
  LotState s = board.start();
  // Per move: the cells it changed (vacated or newly filled) and the cells it used.
  std::vector<LaneCells> changed;
  std::vector<int> depth;
  int longest = 0;
  for (const Move& m : solution) {
    if (m.vehicle < 0 || m.vehicle >= board.vehicleCount()) break;
    const MoveOutcome out = board.slide(s, m);
    if (out.result != MoveResult::Stopped && out.result != MoveResult::Left) break;
    const Vehicle& v = level.vehicles[m.vehicle];
    const Axis axis = AxisOf(v.facing);
    const int laneLength = LaneLength(level, axis);
    const int from = s.positions[m.vehicle];
    const bool up = SignOf(TravelDirection(v.facing, m.drive)) > 0;
    const unsigned before = span(from, from + v.length);
    unsigned after = 0;
    unsigned used = before;
    if (out.result == MoveResult::Left) {
      used |= up ? span(from, laneLength) : span(0, from + v.length);
    } else {
      after = span(out.position, out.position + v.length);
      used |= after | span(std::min(from, out.position), std::max(from, out.position) + v.length);
      // The cell it stopped against.
      const int stop = up ? out.position + v.length : out.position - 1;
      if (stop >= 0 && stop < laneLength) used |= 1u << stop;
    }
    const LaneCells usedCells{axis, LaneOf(v), used};
    int d = 1;
    for (size_t k = 0; k < changed.size(); ++k)
      if (meet(changed[k], usedCells)) d = std::max(d, depth[k] + 1);
    changed.push_back({axis, LaneOf(v), before ^ after});
    depth.push_back(d);
    longest = std::max(longest, d);
    s = board.apply(s, m, out);
  }
  return longest;
}

}  // namespace level_model
