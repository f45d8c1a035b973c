/*
 * Reduces a level to the part that takes thought, then tests whether one reduced level's solution
 * also wins another. EssenceOf solves the level and takes out one filler vehicle at a time,
 * solving again after each, until none is found. SolutionTransfers takes two such results, lines
 * up the vehicles of one with those of the other by the cells they cover, and replays the
 * remaining moves on the second board. Both essences must have status Solved, or nothing is
 * compared.
 */
#include "level_model/puzzle_identity.h"

#include <algorithm>
#include <map>
#include <set>

namespace level_model {

namespace {

// `vehicle` must not be the car-out vehicle: its index is only moved down for a removal before it,
// so removing that vehicle itself would leave the index on its successor. firstFiller skips it for
// this reason.
GridLevel without(const GridLevel& level, int vehicle) {
  GridLevel out = level;
  out.vehicles.erase(out.vehicles.begin() + vehicle);
  if (out.carOutVehicle > vehicle) --out.carOutVehicle;
  return out;
}

// The first filler vehicle of `level` (minimum `minMoves`), or -1.
int firstFiller(const GridLevel& level, int minMoves, const SolveOptions& options) {
  const Board board(level);
  const LotState start = board.start();
  for (int i = 0; i < board.vehicleCount(); ++i) {
    if (i == level.carOutVehicle || board.waysOut(start, i).empty()) continue;
    const Solution rest = Solve(without(level, i), options);
    if (rest.status == SolveStatus::Solved && rest.minMoves == minMoves - 1) return i;
    // Taking out the last vehicle needed leaves nothing to solve, which is reported as AlreadyWon
    // and not as a solution of 0 moves.
    if (rest.status == SolveStatus::AlreadyWon && minMoves == 1) return i;
  }
  return -1;
}

// Signed, since turns and mirrors about the origin take cells below 0; `y` holds the row. The
// ordering is needed for sorting footprints and for the map and set keys.
struct Point {
  int x = 0;
  int y = 0;
  friend auto operator<=>(const Point&, const Point&) = default;
};

// The mirror comes before the turns; swapped, an odd number of turns would give another symmetry.
// One quarter takes (1, 0) to (0, 1), so +X becomes +Z.
Point apply(GridSymmetry g, Point p) {
  if (g.mirror) p.x = -p.x;
  for (int k = 0; k < g.quarterTurns; ++k) p = {-p.y, p.x};
  return p;
}

Point vectorOf(Direction d) {
  return AxisOf(d) == Axis::X ? Point{SignOf(d), 0} : Point{0, SignOf(d)};
}

Direction apply(GridSymmetry g, Direction d) {
  const Point v = apply(g, vectorOf(d));
  if (v.x != 0) return v.x > 0 ? Direction::PositiveX : Direction::NegativeX;
  return v.y > 0 ? Direction::PositiveZ : Direction::NegativeZ;
}

using Footprint = std::vector<Point>;

Footprint footprint(const Vehicle& v, int position, GridSymmetry g, Point shift) {
  Vehicle at = v;
  (AxisOf(v.facing) == Axis::X ? at.cell.col : at.cell.row) = position;
  Footprint out;
  for (Cell c : VehicleCells(at)) {
    const Point p = apply(g, Point{c.col, c.row});
    out.push_back({p.x + shift.x, p.y + shift.y});
  }
  // A turn or mirror can reverse the order of the cells, so they are sorted to let equal sets of
  // cells compare equal. Facing is not part of the key.
  std::sort(out.begin(), out.end());
  return out;
}

// Vehicle index of `to` by the cells it covers at the start.
std::map<Footprint, int> footprints(const GridLevel& to) {
  std::map<Footprint, int> out;
  for (int b = 0; b < static_cast<int>(to.vehicles.size()); ++b)
    out[footprint(to.vehicles[b], PositionOf(to.vehicles[b]), {}, {})] = b;
  return out;
}

// Plays `from`'s moves after `skip` on `to` through the match; the moves
// taken when `to` is won within `limit`.
std::optional<int> replay(const GridLevel& from, const std::vector<Move>& moves, int skip,
                          GridSymmetry g, const std::vector<int>& match, const Board& to,
                          int limit) {
  LotState s = to.start();
  int played = 0;
  for (std::size_t k = static_cast<std::size_t>(skip); k < moves.size(); ++k) {
    const int b = match[moves[k].vehicle];
    if (b < 0) continue;
    const Direction d =
        apply(g, TravelDirection(from.vehicles[moves[k].vehicle].facing, moves[k].drive));
    // Matched vehicles may face opposite ways, so the drive is worked out from the mapped
    // direction. A forward move towards +X, turned one quarter, goes towards +Z; if the match
    // faces -Z, it has to drive backward.
    const Move m{b, d == to.level().vehicles[b].facing ? Drive::Forward : Drive::Backward};
    const MoveOutcome o = to.slide(s, m);
    if (o.result != MoveResult::Stopped && o.result != MoveResult::Left) return std::nullopt;
    if (++played > limit) return std::nullopt;
    s = to.apply(s, m, o);
    if (to.isWon(s)) return played;
  }
  std::vector<Move> leavers;
  to.clearLeavers(s, &leavers);
  // Each vehicle cleared here costs a move, so it counts against `limit` too.
  played += static_cast<int>(leavers.size());
  if (!to.isWon(s) || played > limit) return std::nullopt;
  return played;
}

}  // namespace

Essence EssenceOf(const GridLevel& level, const SolveOptions& options) {
  Essence e;
  e.level = level;
  e.solution = Solve(level, options);
  // Maps indices in the shrinking level to those in the given one. After vehicle 1 of four is
  // taken out, this holds 0, 2, 3, so a filler found at index 1 is recorded as 2.
  std::vector<int> original(level.vehicles.size());
  for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<int>(i);
  while (e.solution.status == SolveStatus::Solved) {
    const int f = firstFiller(e.level, e.solution.minMoves, options);
    if (f < 0) break;
    e.filler.push_back(original[f]);
    original.erase(original.begin() + f);
    e.level = without(e.level, f);
    e.solution = Solve(e.level, options);
  }
  std::sort(e.filler.begin(), e.filler.end());
  return e;
}

GridSymmetry SymmetryNumber(int k) {
  return {k >= 4, k % 4};
}

std::optional<TransferMatch> SolutionTransfers(const Essence& from, const Essence& to,
                                               int maxSkip) {
  if (from.solution.status != SolveStatus::Solved || to.solution.status != SolveStatus::Solved)
    return std::nullopt;
  const GridLevel& a = from.level;
  const GridLevel& b = to.level;
  if (b.vehicles.empty() || b.vehicles.size() > a.vehicles.size()) return std::nullopt;
  const Board fromBoard(a);
  const Board toBoard(b);
  const std::map<Footprint, int> targets = footprints(b);
  const Footprint anchor = footprint(b.vehicles[0], PositionOf(b.vehicles[0]), {}, {});
  const std::vector<Move>& moves = from.solution.moves;
  LotState s = fromBoard.start();
  // Leaves at least one move to replay.
  const int skips = std::min<int>(maxSkip, static_cast<int>(moves.size()) - 1);
  for (int skip = 0; skip <= skips; ++skip) {
    if (skip > 0) s = fromBoard.apply(s, moves[skip - 1], fromBoard.slide(s, moves[skip - 1]));
    // Vehicles only ever leave, so further skips cannot bring back enough of them.
    if (fromBoard.present(s) < static_cast<int>(b.vehicles.size())) break;
    for (int k = 0; k < kGridSymmetries; ++k) {
      const GridSymmetry g = SymmetryNumber(k);
      std::set<Point> shifts;
      for (int i = 0; i < fromBoard.vehicleCount(); ++i) {
        if (s.positions[i] == LotState::kGone) continue;
        const Footprint f = footprint(a.vehicles[i], s.positions[i], g, {});
        if (f.size() != anchor.size()) continue;
        // Vehicle 0 of `b` has to match some vehicle, so only shifts that lay a vehicle of equal
        // length on it are tried. Smallest cells (2, 3) and (-4, 1) give the shift (6, 2).
        shifts.insert({anchor[0].x - f[0].x, anchor[0].y - f[0].y});
      }
      for (Point shift : shifts) {
        std::vector<int> match(a.vehicles.size(), -1);
        std::size_t matched = 0;
        for (int i = 0; i < fromBoard.vehicleCount(); ++i) {
          if (s.positions[i] == LotState::kGone) continue;
          auto hit = targets.find(footprint(a.vehicles[i], s.positions[i], g, shift));
          if (hit == targets.end()) continue;
          match[i] = hit->second;
          ++matched;
        }
        if (matched != b.vehicles.size()) continue;
        if (auto played = replay(a, moves, skip, g, match, toBoard, to.solution.minMoves))
          return TransferMatch{g, skip, *played};
      }
    }
  }
  return std::nullopt;
}

}  // namespace level_model
