/*
 * Replays a solution and names the puzzle ideas it uses. playAll turns each move into a record of
 * the cells it emptied and entered, what it stopped against and which earlier moves cleared its
 * path. The detectors then read these records, most of them looking for a repositioning move (one
 * that stops inside the lot) that releases another vehicle. FindIdeas joins their findings with
 * those of FindGadgets into one bit set; only the pedestrian idea needs another solve.
 */
#include "level_model/ideas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "level_model/gadgets.h"
#include "level_model/solver.h"

namespace level_model {

namespace {

// What a repositioning move stopped against.
enum class Stop : std::uint8_t { None, ClosedExit, Barrier, Vehicle };

// One move of the solution as played.
struct Played {
  int vehicle = 0;
  Direction travel = Direction::PositiveX;
  bool left = false;
  // Stays None for a move that leaves, and for one with neither a barrier, a vehicle nor the lot's
  // edge right in front of it.
  Stop stop = Stop::None;
  // The vehicle stopped against, when Stop::Vehicle.
  int against = -1;
  // Cells it left behind, and cells it drove through or onto.
  std::set<Cell> vacated;
  std::set<Cell> swept;
  // The earlier moves (of other vehicles) that emptied cells it drove through.
  std::vector<int> releasedBy;
};

// The vehicle is placed by its position in the current state, not by its starting cell in the
// level; `at` must not be kGone.
std::vector<Cell> cellsAt(const GridLevel& level, int i, int at) {
  Vehicle v = level.vehicles[i];
  v.cell = CellOnLane(AxisOf(v.facing), LaneOf(v), at);
  return VehicleCells(v);
}

int vehicleOn(const GridLevel& level, const LotState& s, Cell c) {
  for (int j = 0; j < static_cast<int>(level.vehicles.size()); ++j) {
    if (s.positions[j] == LotState::kGone) continue;
    for (Cell k : cellsAt(level, j, s.positions[j]))
      if (k == c) return j;
  }
  return -1;
}

// Expects `o` to be the outcome of `m` from `s`, either Stopped or Left. Example for a length of 2
// going from position 1 to 2: it covered 1 and 2 and now covers 2 and 3, so it vacated 1 and swept
// 3, while cell 2 counts as neither.
Played play(const GridLevel& level, const Board& board, const LotState& s, Move m, MoveOutcome o) {
  Played p;
  p.vehicle = m.vehicle;
  p.travel = TravelDirection(level.vehicles[m.vehicle].facing, m.drive);
  p.left = o.result == MoveResult::Left;
  const std::vector<Cell> before = cellsAt(level, m.vehicle, s.positions[m.vehicle]);
  Vehicle v = level.vehicles[m.vehicle];
  // WayOut measures from the vehicle's cell, so the copy has to stand where the vehicle is now,
  // not where it began.
  v.cell = before.front();
  if (p.left) {
    for (Cell c : WayOut(level, v, p.travel)) p.swept.insert(c);
    p.vacated.insert(before.begin(), before.end());
    return p;
  }
  const std::vector<Cell> after = cellsAt(level, m.vehicle, o.position);
  const int from = std::min<int>(s.positions[m.vehicle], o.position);
  const int to = std::max<int>(s.positions[m.vehicle], o.position);
  for (int at = from; at <= to; ++at)
    for (Cell c : cellsAt(level, m.vehicle, at)) p.swept.insert(c);
  for (Cell c : before) p.swept.erase(c);
  for (Cell c : before)
    if (std::find(after.begin(), after.end(), c) == after.end()) p.vacated.insert(c);
  // The cell just beyond its nose the way it drove.
  const Cell front =
      SignOf(p.travel) > 0 ? Step(after.back(), p.travel) : Step(after.front(), p.travel);
  const LotState moved = board.apply(s, m, o);
  // The move stopped instead of leaving, so an edge right ahead means that the exit is closed.
  if (!Inside(level, front)) {
    p.stop = Stop::ClosedExit;
  } else if (std::find(level.barriers.begin(), level.barriers.end(), front) !=
             level.barriers.end()) {
    p.stop = Stop::Barrier;
  } else if ((p.against = vehicleOn(level, moved, front)) >= 0) {
    p.stop = Stop::Vehicle;
  }
  return p;
}

// Stops at the first move that cannot be played, so there may be fewer records than moves. Record
// k belongs to solution[k], which is what the indices in releasedBy refer to.
std::vector<Played> playAll(const GridLevel& level, const Board& board,
                            const std::vector<Move>& solution) {
  std::vector<Played> out;
  LotState s = board.start();
  for (const Move& m : solution) {
    if (m.vehicle < 0 || m.vehicle >= board.vehicleCount()) break;
    const MoveOutcome o = board.slide(s, m);
    if (o.result != MoveResult::Stopped && o.result != MoveResult::Left) break;
    Played p = play(level, board, s, m, o);
    // The latest earlier move of another vehicle that emptied each cell.
    for (Cell c : p.swept) {
      for (int k = static_cast<int>(out.size()) - 1; k >= 0; --k) {
        if (!out[k].vacated.count(c)) continue;
        if (out[k].vehicle != p.vehicle &&
            std::find(p.releasedBy.begin(), p.releasedBy.end(), k) == p.releasedBy.end())
          p.releasedBy.push_back(k);
        // The search ends at the latest move that emptied the cell, even when that was the
        // vehicle's own: whoever cleared the cell before then gets no credit for this move.
        break;
      }
    }
    out.push_back(std::move(p));
    s = board.apply(s, m, o);
  }
  return out;
}

bool releases(const std::vector<Played>& moves, int earlier, int later) {
  const auto& r = moves[later].releasedBy;
  return std::find(r.begin(), r.end(), earlier) != r.end();
}

// The way a vehicle is headed for: the one it leaves by, else its only
// open one.
std::optional<Direction> aimOf(const GridLevel& level, const Board& board,
                               const std::vector<Played>& moves, int vehicle) {
  // Leaving in the solution settles the aim. Otherwise the starting lot decides, where a negative
  // blocker count marks a way that is not open; with both ways open, or neither, there is no aim.
  for (const Played& p : moves)
    if (p.vehicle == vehicle && p.left) return p.travel;
  std::optional<Direction> open;
  const Vehicle& v = level.vehicles[vehicle];
  for (Drive d : {Drive::Forward, Drive::Backward}) {
    const Direction way = TravelDirection(v.facing, d);
    if (board.blockersOnWay(board.start(), vehicle, way) < 0) continue;
    if (open) return std::nullopt;
    open = way;
  }
  return open;
}

// How each repositioning move that releases another vehicle does it.
IdeaSet releaseIdeas(const GridLevel& level, const Board& board, const std::vector<Played>& moves,
                     bool ring) {
  IdeaSet set = 0;
  const int n = static_cast<int>(moves.size());
  for (int i = 0; i < n; ++i) {
    const Played& p = moves[i];
    if (p.left) continue;
    bool released = false;
    // One later move with this one in its releasedBy is enough; repositioning that releases nobody
    // shows no idea.
    for (int k = i + 1; k < n; ++k) released = released || releases(moves, i, k);
    if (!released) continue;
    // Tested before the aim, so a vehicle walled in at the start counts as a walled shift
    // whichever way it moves and whatever it stops against.
    if (board.walledIn(board.start(), p.vehicle)) {
      set |= IdeaBit(Idea::WalledShift);
      continue;
    }
    const std::optional<Direction> aim = aimOf(level, board, moves, p.vehicle);
    if (!aim) continue;
    // Moving towards the aim is a loop or a slide ahead, depending on `ring`. Moving away from it
    // is named after the obstacle it stopped against, and a Stop::None adds nothing.
    if (p.travel == *aim) {
      set |= IdeaBit(ring ? Idea::Loop : Idea::SlideAhead);
    } else if (p.stop == Stop::Vehicle) {
      set |= IdeaBit(Idea::BackToVehicle);
    } else if (p.stop == Stop::Barrier) {
      set |= IdeaBit(Idea::BackToBarrier);
    } else if (p.stop == Stop::ClosedExit) {
      set |= IdeaBit(Idea::BackToEdge);
    }
  }
  return set;
}

bool shuttles(const GridLevel& level, const Board& board, const std::vector<Played>& moves) {
  for (int v = 0; v < board.vehicleCount(); ++v) {
    const std::optional<Direction> aim = aimOf(level, board, moves, v);
    if (!aim) continue;
    bool ahead = false, back = false;
    // Leaving moves are left out, so the vehicle must stop at least once on each side of the
    // choice; which comes first does not matter.
    for (const Played& p : moves)
      if (p.vehicle == v && !p.left) (p.travel == *aim ? ahead : back) = true;
    if (ahead && back) return true;
  }
  return false;
}

bool twoSteps(const std::vector<Played>& moves) {
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (moves[i].left) continue;
    for (std::size_t k = i + 1; k < moves.size(); ++k) {
      if (moves[k].vehicle != moves[i].vehicle) continue;
      if (!moves[k].left && moves[k].travel == moves[i].travel) return true;
      // Only the vehicle's very next move is compared, with other vehicles' moves in between
      // ignored. Stopping twice in a row going +X counts; +X, then -X, then +X does not.
      break;
    }
  }
  return false;
}

bool farSide(const GridLevel& level, const Board& board, const std::vector<Played>& moves) {
  const LotState s = board.start();
  for (const Played& p : moves) {
    // Only a vehicle that a repositioning move released: leaving by the
    // busier end once the others have left is no idea.
    const bool released = std::any_of(p.releasedBy.begin(), p.releasedBy.end(),
                                      [&](int k) { return !moves[k].left; });
    if (!p.left || !released) continue;
    const int taken = board.blockersOnWay(s, p.vehicle, p.travel);
    const int other = board.blockersOnWay(s, p.vehicle, Opposite(p.travel));
    const Vehicle& v = level.vehicles[p.vehicle];
    if (IsClosed(level, p.travel, LaneOf(v)) || IsClosed(level, Opposite(p.travel), LaneOf(v)))
      continue;
    // Both counts are from the starting lot: leaving past 2 blockers when the other end had 1
    // counts, while equal numbers do not.
    if (other >= 0 && taken > other) return true;
  }
  return false;
}

// Two vehicles release each other. For example, A stops at move 0 and clears cells for B, B stops
// at move 1 and clears cells for A, and A drives through them at move 2: i = 0, j = k = 1, l = 2.
bool swap(const std::vector<Played>& moves) {
  const int n = static_cast<int>(moves.size());
  for (int i = 0; i < n; ++i) {
    if (moves[i].left) continue;
    for (int j = i + 1; j < n; ++j) {
      if (!releases(moves, i, j)) continue;
      // moves[j]'s vehicle, repositioned at k, releases moves[i]'s vehicle later.
      for (int k = 0; k < n; ++k) {
        if (moves[k].vehicle != moves[j].vehicle || moves[k].left) continue;
        for (int l = k + 1; l < n; ++l)
          if (moves[l].vehicle == moves[i].vehicle && releases(moves, k, l)) return true;
      }
    }
  }
  return false;
}

// Builds the rows in one pass, as releasedBy holds only earlier moves, whose rows are already
// final. Three repositioning moves, each releasing the next, get rows 1, 2 and 3, and the third
// succeeds if at least one vehicle in the row was not walled in at the start. A leaving move
// breaks a row.
bool cascade(const Board& board, const std::vector<Played>& moves) {
  const int n = static_cast<int>(moves.size());
  // The longest row of repositioning moves ending at each, and whether one
  // of its vehicles can leave some time.
  std::vector<int> row(n, 0);
  std::vector<bool> free(n, false);
  for (int j = 0; j < n; ++j) {
    if (moves[j].left) continue;
    row[j] = 1;
    free[j] = !board.walledIn(board.start(), moves[j].vehicle);
    for (int i : moves[j].releasedBy) {
      if (moves[i].left || moves[i].vehicle == moves[j].vehicle) continue;
      if (row[i] + 1 > row[j]) {
        row[j] = row[i] + 1;
        free[j] = free[i] || !board.walledIn(board.start(), moves[j].vehicle);
      }
    }
    if (row[j] >= 3 && free[j]) return true;
  }
  return false;
}

bool pedestrianCosts(const GridLevel& level, int minimum, std::uint64_t maxStates) {
  if (level.pedestrians.empty() || minimum < 0) return false;
  GridLevel open = level;
  open.pedestrians.clear();
  // Solves the same lot without its walkers. If the solution takes 9 moves and this takes 7, the
  // pedestrians cost moves; an equal minimum, or a search that gives up, counts as no. The braces
  // fill SolveOptions by position, so they depend on the order of its fields.
  const Solution s = Solve(open, {maxStates, 0, PedestrianRule::RouteIsWall});
  return s.status == SolveStatus::Solved && s.minMoves < minimum;
}

}  // namespace

std::string_view IdeaName(Idea i) {
  switch (i) {
    case Idea::Loop:
      return "loop";
    case Idea::SlideAhead:
      return "slide ahead";
    case Idea::BackToVehicle:
      return "back to a vehicle";
    case Idea::BackToBarrier:
      return "back to a barrier";
    case Idea::BackToEdge:
      return "back to the edge";
    case Idea::WalledShift:
      return "walled shift";
    case Idea::Shuttle:
      return "shuttle";
    case Idea::TwoSteps:
      return "two steps";
    case Idea::Corridor:
      return "corridor";
    case Idea::BlockingChain:
      return "blocking chain";
    case Idea::FarSide:
      return "far side";
    case Idea::Swap:
      return "swap";
    case Idea::Cascade:
      return "cascade";
    case Idea::Pedestrian:
      return "pedestrian";
  }
  return "?";
}

std::string IdeaList(IdeaSet set) {
  std::string out;
  for (int k = 0; k < kIdeaCount; ++k) {
    // Bit k stands for the enumerator of value k, so the names come out in enum order, whatever
    // order the ideas were found in.
    if (!(set & (IdeaSet{1} << k))) continue;
    if (!out.empty()) out += ", ";
    out += IdeaName(static_cast<Idea>(k));
  }
  return out.empty() ? "-" : out;
}

IdeaSet FindIdeas(const GridLevel& level, const std::vector<Move>& solution,
                  std::uint64_t maxStates) {
  // A malformed level yields the empty set before a board is built from it.
  if (!CheckLevel(level).empty()) return 0;
  IdeaSet set = 0;
  const GadgetSet gadgets = FindGadgets(level, solution);
  if (gadgets & GadgetBit(Gadget::Corridor)) set |= IdeaBit(Idea::Corridor);
  if (gadgets & GadgetBit(Gadget::BlockingChain)) set |= IdeaBit(Idea::BlockingChain);
  const Board board(level);
  const std::vector<Played> moves = playAll(level, board, solution);
  set |= releaseIdeas(level, board, moves, gadgets & GadgetBit(Gadget::Loop));
  // A chain of walled shifts is the blocking chain; one alone is its own idea.
  if (set & IdeaBit(Idea::BlockingChain)) set &= ~IdeaBit(Idea::WalledShift);
  if (shuttles(level, board, moves)) set |= IdeaBit(Idea::Shuttle);
  if (twoSteps(moves)) set |= IdeaBit(Idea::TwoSteps);
  if (farSide(level, board, moves)) set |= IdeaBit(Idea::FarSide);
  if (swap(moves)) set |= IdeaBit(Idea::Swap);
  if (cascade(board, moves)) set |= IdeaBit(Idea::Cascade);
  // The solution's length is passed as the level's minimum, so this answer holds only when the
  // solution is a shortest one.
  if (pedestrianCosts(level, static_cast<int>(solution.size()), maxStates))
    set |= IdeaBit(Idea::Pedestrian);
  return set;
}

}  // namespace level_model
