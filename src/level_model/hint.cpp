/*
 * Names the next move of a shortest win from a given position. A request first tests for a win,
 * then looks for the position on the way kept from the last search, and searches afresh only when
 * both fail. That search replaces two lists that belong together: wayStates_[k] is the position
 * before wayMoves_[k], so wayStates_ is one longer.
 */
#include "level_model/hint.h"

#include <algorithm>
#include <set>

namespace level_model {

namespace {

GridLevel withoutPedestrians(GridLevel level) {
  level.pedestrians.clear();
  return level;
}

// The positions a way passes through, from `from`, under `board`'s rules.
std::vector<LotState> statesAlong(const Board& board, LotState from,
                                  const std::vector<Move>& moves) {
  std::vector<LotState> states{from};
  for (const Move& m : moves) {
    from = board.apply(from, m, board.slide(from, m));
    states.push_back(from);
  }
  return states;
}

}  // namespace

// board_ is built from the member level_, as the parameter has been moved from by then; this
// relies on level_ being declared before board_.
HintSearch::HintSearch(GridLevel level, std::uint64_t maxStates)
    : level_(std::move(level)),
      board_(level_, PedestrianRule::TimedCrossing),
      maxStates_(maxStates) {}

std::vector<Cell> RouteCellsDriven(const GridLevel& level, const LotState& s, Move m) {
  if (m.vehicle < 0 || m.vehicle >= static_cast<int>(level.vehicles.size())) return {};
  const int at = s.positions[m.vehicle];
  if (at == LotState::kGone || level.pedestrians.empty()) return {};
  // Where the vehicle would stop with the walkers away.
  const Board plain(withoutPedestrians(level));
  const MoveOutcome out = plain.slide(s, m);
  if (out.result != MoveResult::Stopped && out.result != MoveResult::Left) return {};
  const Vehicle& v = level.vehicles[m.vehicle];
  const Axis axis = AxisOf(v.facing);
  const int laneLength = LaneLength(level, axis);
  const bool up = SignOf(TravelDirection(v.facing, m.drive)) > 0;
  std::set<Cell> routes;
  for (const Pedestrian& p : level.pedestrians)
    for (Cell c : RouteCells(p)) routes.insert(c);
  std::vector<Cell> crossed;
  auto visit = [&](int k) {
    const Cell c = CellOnLane(axis, LaneOf(v), k);
    if (routes.count(c)) crossed.push_back(c);
  };
  if (up) {
    // Counts only cells newly entered: with length 2, driving from position 1 to 3, k takes 3 and
    // 4, the latter being the nose at rest.
    const int last = out.result == MoveResult::Left ? laneLength - 1 : out.position + v.length - 1;
    for (int k = at + v.length; k <= last; ++k) visit(k);
  } else {
    // Downwards the position itself is the nose: from 3 to 1, k takes 2, then 1.
    const int last = out.result == MoveResult::Left ? 0 : out.position;
    for (int k = at - 1; k >= last; --k) visit(k);
  }
  return crossed;
}

bool HintSearch::solveFrom(const LotState& now) {
  // Dropped before searching, so that after a false return no old way is left for next() to match;
  // lastKind_ then holds the reason.
  wayStates_.clear();
  wayMoves_.clear();
  SolveOptions options;
  options.maxStates = maxStates_;
  options.rule = PedestrianRule::TimedCrossing;
  options.from = &now;
  const Solution timed = Solve(level_, options);
  switch (timed.status) {
    case SolveStatus::Solved:
      break;
    case SolveStatus::AlreadyWon:
      lastKind_ = HintAnswer::Kind::Won;
      return false;
    case SolveStatus::GaveUp:
      lastKind_ = HintAnswer::Kind::GaveUp;
      return false;
    case SolveStatus::Unsolvable:
    case SolveStatus::Malformed:
      lastKind_ = HintAnswer::Kind::NoWay;
      return false;
  }
  lastKind_ = HintAnswer::Kind::Move;
  wayMoves_ = timed.moves;
  wayStates_ = statesAlong(board_, now, wayMoves_);
  bool crosses = false;
  for (std::size_t k = 0; k < wayMoves_.size() && !crosses; ++k)
    crosses = !RouteCellsDriven(level_, wayStates_[k], wayMoves_[k]).empty();
  if (!crosses) return true;
  // A way as short that crosses no route is safe at any time: that one.
  options.rule = PedestrianRule::RouteIsWall;
  options.maxMoves = timed.minMoves;
  const Solution safe = Solve(level_, options);
  // When this second search finds nothing or gives up, the timed way stays. Otherwise moves and
  // positions are replaced together, since answerAt pairs them by index.
  if (safe.status == SolveStatus::Solved && safe.minMoves == timed.minMoves) {
    wayMoves_ = safe.moves;
    wayStates_ = statesAlong(Board(level_), now, wayMoves_);
  }
  return true;
}

HintAnswer HintSearch::answerAt(std::size_t step) const {
  HintAnswer a;
  a.kind = HintAnswer::Kind::Move;
  a.move = wayMoves_[step];
  // On a way of 5 moves, step 2 leaves 3.
  a.remaining = static_cast<int>(wayMoves_.size() - step);
  a.crossing = RouteCellsDriven(level_, wayStates_[step], a.move);
  return a;
}

HintAnswer HintSearch::next(const LotState& now) {
  keptHit_ = false;
  if (board_.isWon(now)) {
    HintAnswer a;
    a.kind = HintAnswer::Kind::Won;
    a.remaining = 0;
    return a;
  }
  // Runs over the moves, so the final position, which has no move, is not matched here. An earlier
  // position matches too, as when the player has gone back to it.
  for (std::size_t k = 0; k < wayMoves_.size(); ++k) {
    if (wayStates_[k] == now) {
      keptHit_ = true;
      return answerAt(k);
    }
  }
  if (solveFrom(now)) return answerAt(0);
  HintAnswer a;
  a.kind = lastKind_;
  a.remaining = lastKind_ == HintAnswer::Kind::Won ? 0 : -1;
  return a;
}

std::vector<Move> ScrambleMoves(const Board& board, const LotState& s) {
  std::vector<Move> open;
  // A position whose useful moves would all win gives an empty list, which ends Scramble early.
  for (const Move& m : board.usefulMoves(s))
    if (!board.isWon(board.apply(s, m, board.slide(s, m)))) open.push_back(m);
  return open;
}

const char* HintKindName(HintAnswer::Kind kind) {
  switch (kind) {
    case HintAnswer::Kind::Move:
      return "move";
    case HintAnswer::Kind::Won:
      return "won";
    case HintAnswer::Kind::NoWay:
      return "no way";
    case HintAnswer::Kind::GaveUp:
      return "gave up";
  }
  return "?";
}

}  // namespace level_model
