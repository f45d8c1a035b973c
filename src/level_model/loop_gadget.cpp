#include "level_model/loop_gadget.h"

#include "level_model/board.h"

namespace level_model {

namespace {

// Random layouts tried before the lot is declared to have no room for a loop.
constexpr int kPlans = 200;

// The loop is laid out in a frame whose u axis is c0's and whose v axis
// points from c0's row to c2's; the frame is turned and mirrored onto the lot.
struct Frame {
  bool swap = false;
  bool mirrorU = false;
  bool mirrorV = false;
  int width = 0;  // cells along u
  int depth = 0;  // cells along v

  Cell cell(int u, int v) const {
    int a = mirrorU ? width - 1 - u : u;
    int b = mirrorV ? depth - 1 - v : v;
    return swap ? Cell{b, a} : Cell{a, b};
  }
  Direction direction(bool alongU, bool positive) const {
    bool flip = alongU ? mirrorU : mirrorV;
    bool lotX = alongU != swap;
    bool pos = positive != flip;
    if (lotX) return pos ? Direction::PositiveX : Direction::NegativeX;
    return pos ? Direction::PositiveZ : Direction::NegativeZ;
  }
  // A vehicle of `length` cells from frame cell (u, v) along u or v.
  Vehicle vehicle(int u, int v, int length, bool alongU, bool facesPositive) const {
    Vehicle out;
    out.length = length;
    out.facing = direction(alongU, facesPositive);
    Cell first = cell(u, v);
    Cell last = alongU ? cell(u + length - 1, v) : cell(u, v + length - 1);
    out.cell = {std::min(first.col, last.col), std::min(first.row, last.row)};
    return out;
  }
};

struct Piece {
  int u = 0;
  int v = 0;
  int length = 2;
  bool alongU = true;
  // The one way it may leave by, in frame terms.
  bool keepPositive = true;
};

class LoopPlan {
 public:
  LoopPlan(LevelRandom& random, const std::vector<int>& lengths)
      : random_(random), lengths_(lengths) {}

  // The four pieces in frame cells, or false when the frame is too small.
  bool plan(const Frame& f, int firstLength, Piece (&p)[4]) {
    int l0 = firstLength > 0 ? firstLength : length();
    int l1 = length(), l2 = length(), l3 = length();
    // c3 climbs column ua through c0's row ra; c1 stands in column ub.
    int ra = pick(f.depth - 1);
    int rb = ra + 1 + pick(f.depth - ra - 2);
    int ua = pick(f.width);
    int u0 = ua - pick(l0);
    int ub = std::max(u0 + l0, ua + l0 + 1) + pick(2);
    if (u0 < 0 || ub >= f.width || rb >= f.depth) return false;
    // c1 covers ra but stays short of rb; c2 covers ub but not ua; c3 covers rb, not ra.
    int v1 = ra - pick(l1);
    int u2 = ub - pick(l2);
    int v3 = rb - pick(l3);
    if (v1 < 0 || v1 + l1 > rb || u2 <= ua || u2 + l2 > f.width || v3 <= ra || v3 + l3 > f.depth) {
      return false;
    }
    p[0] = {u0, ra, l0, true, true};
    p[1] = {ub, v1, l1, false, true};
    p[2] = {u2, rb, l2, true, false};
    p[3] = {ua, v3, l3, false, false};
    return true;
  }

 private:
  int length() { return lengths_[random_.below(static_cast<std::uint32_t>(lengths_.size()))]; }
  int pick(int n) {
    return n > 0 ? static_cast<int>(random_.below(static_cast<std::uint32_t>(n))) : 0;
  }

  LevelRandom& random_;
  const std::vector<int>& lengths_;
};

// Walls the way `away` of vehicle i with a barrier on a free cell of it,
// unless something fixed or another vehicle already stands there.
bool wallOff(GridLevel& level, int i, Direction away, LevelRandom& random, int& budget) {
  Board board(level);
  LotState s = board.start();
  Drive d = TravelDirection(level.vehicles[i].facing, Drive::Forward) == away ? Drive::Forward
                                                                              : Drive::Backward;
  if (board.slide(s, {i, d}).result != MoveResult::Left) return true;
  if (budget <= 0) return false;
  std::vector<Cell> way = WayOut(level, level.vehicles[i], away);
  if (way.empty()) return false;
  level.barriers.push_back(way[random.below(static_cast<std::uint32_t>(way.size()))]);
  if (!CheckLevel(level).empty()) return false;
  --budget;
  return true;
}

}  // namespace

bool AddLoop(GridLevel& level, LevelRandom& random, const std::vector<int>& lengths,
             int& barrierBudget, int firstLength) {
  for (int t = 0; t < kPlans; ++t) {
    Frame f;
    f.swap = random.chance(1, 2);
    f.mirrorU = random.chance(1, 2);
    f.mirrorV = random.chance(1, 2);
    f.width = f.swap ? level.height : level.width;
    f.depth = f.swap ? level.width : level.height;
    Piece pieces[4];
    if (!LoopPlan(random, lengths).plan(f, firstLength, pieces)) continue;
    GridLevel next = level;
    for (const Piece& p : pieces) {
      next.vehicles.push_back(f.vehicle(p.u, p.v, p.length, p.alongU, random.chance(1, 2)));
    }
    if (!CheckLevel(next).empty()) continue;
    int budget = barrierBudget;
    int first = static_cast<int>(next.vehicles.size()) - 4;
    bool walled = true;
    for (int k = 0; k < 4 && walled; ++k) {
      Direction away = f.direction(pieces[k].alongU, !pieces[k].keepPositive);
      walled = wallOff(next, first + k, away, random, budget);
    }
    if (!walled) continue;
    level = next;
    barrierBudget = budget;
    return true;
  }
  return false;
}

}  // namespace level_model
