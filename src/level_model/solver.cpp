#include "level_model/solver.h"

#include <algorithm>
#include <optional>

#include "level_model/state_codec.h"
#include "level_model/state_table.h"

namespace level_model {

namespace {

// One state the search reached.
struct Node {
  std::uint64_t key = 0;
  std::uint32_t parent = 0;
  // vehicle * 2 + drive of the move that reached the state.
  std::uint8_t move = 0;
  bool expanded = false;
  // Moves made to reach the state, and the moves it needs at least.
  std::uint16_t made = 0;
  std::uint16_t needs = 0;
  // The lower bound is exact: the rest of the way is known.
  bool settled = false;
};

std::uint8_t packMove(Move m) {
  return static_cast<std::uint8_t>(m.vehicle * 2 + static_cast<int>(m.drive));
}

Move unpackMove(std::uint8_t packed) {
  return {packed / 2, static_cast<Drive>(packed % 2)};
}

// What a search grows as it goes, kept per thread from one search to the
// next: the level tool solves thousands of small candidates a second, and
// allocating and growing these again each time cost it a tenth of its time.
struct Scratch {
  StateTable table{1024};
  std::vector<Node> nodes;
  // States of the layer being searched, and of the next one.
  std::vector<std::uint32_t> layer;
  std::vector<std::uint32_t> next;
  bool busy = false;

  // Empty again; memory beyond a typical search's is given back.
  void clear() {
    table.clear();
    clearKeeping(nodes);
    clearKeeping(layer);
    clearKeeping(next);
  }

  template <typename T>
  static void clearKeeping(std::vector<T>& v) {
    constexpr std::size_t kKeptEntries = std::size_t{1} << 16;
    if (v.capacity() > kKeptEntries) {
      std::vector<T>().swap(v);
    } else {
      v.clear();
    }
  }
};

class Search {
 public:
  Search(const GridLevel& level, const SolveOptions& options, Scratch& scratch)
      : board_(level, options.rule),
        codec_(level),
        options_(options),
        table_(scratch.table),
        nodes_(scratch.nodes),
        layer_(scratch.layer),
        next_(scratch.next) {}

  Solution run() {
    LotState start = options_.from ? *options_.from : board_.start();
    if (board_.isWon(start)) {
      addNode(codec_.encode(start), start, 0, {}, 0);
      return finished(SolveStatus::AlreadyWon, 0);
    }
    addNode(codec_.encode(start), start, 0, {}, 0);
    if (walledIn(start)) return finished(SolveStatus::Unsolvable, -1);
    int bound = nodes_[0].needs;
    layer_.push_back(0);
    for (;; ++bound) {
      // A start that clears at once is settled before any layer is
      // searched, and its moves may already be beyond the bound.
      if (best_ && nodes_[*best_].made + nodes_[*best_].needs <= bound) {
        if (!beyondBound(nodes_[*best_].made + nodes_[*best_].needs)) return solved();
        return gaveUp("no solution within " + std::to_string(options_.maxMoves) + " moves");
      }
      if (beyondBound(bound)) {
        return gaveUp("no solution within " + std::to_string(options_.maxMoves) + " moves");
      }
      if (layer_.empty() && next_.empty()) {
        return best_ ? solved() : finished(SolveStatus::Unsolvable, -1);
      }
      if (!searchLayer(bound)) {
        return gaveUp("more than " + std::to_string(options_.maxStates) + " states");
      }
      layer_.swap(next_);
      next_.clear();
    }
  }

 private:
  // Expands every state whose bound is `bound`, those reached by moves that
  // keep the bound included; false when the state limit was hit.
  bool searchLayer(int bound) {
    while (!layer_.empty()) {
      std::uint32_t index = layer_.back();
      layer_.pop_back();
      Node& node = nodes_[index];
      if (node.expanded || node.settled) continue;
      // On a car-out level one move can raise the bound by two (a vehicle
      // drives onto the car-out vehicle's way): such a state waits for its
      // layer.
      if (node.made + node.needs > bound) {
        next_.push_back(index);
        continue;
      }
      node.expanded = true;
      expand(index, bound);
      if (best_ && nodes_[*best_].made + nodes_[*best_].needs == bound) return true;
      if (nodes_.size() >= options_.maxStates) return false;
    }
    return true;
  }

  void expand(std::uint32_t index, int bound) {
    std::uint64_t key = nodes_[index].key;
    LotState state;
    codec_.decode(key, state);
    Occupancy occupancy;
    board_.occupy(state, occupancy);
    int made = nodes_[index].made + 1;
    for (int i = 0; i < board_.vehicleCount(); ++i) {
      if (state.positions[i] == LotState::kGone) continue;
      for (Drive d : {Drive::Forward, Drive::Backward}) {
        MoveOutcome out = board_.slide(occupancy, state, {i, d});
        if (out.result != MoveResult::Stopped && out.result != MoveResult::Left) continue;
        std::uint64_t next = codec_.withPosition(key, i, out.position);
        auto [found, fresh] = table_.insert(next, static_cast<std::uint32_t>(nodes_.size()));
        if (fresh) {
          LotState after = board_.apply(state, {i, d}, out);
          Occupancy moved = occupancy;
          board_.relocate(moved, i, state.positions[i], after.positions[i]);
          addNode(next, after, moved, index, {i, d}, made);
        } else if (made < nodes_[found].made && !nodes_[found].expanded) {
          // A shorter way to a state not yet expanded.
          nodes_[found].made = static_cast<std::uint16_t>(made);
          nodes_[found].parent = index;
          nodes_[found].move = packMove({i, d});
        } else {
          continue;
        }
        schedule(found, bound);
      }
    }
  }

  void schedule(std::uint32_t index, int bound) {
    const Node& n = nodes_[index];
    int reached = n.made + n.needs;
    if (n.settled) {
      if (!best_ || reached < nodes_[*best_].made + nodes_[*best_].needs) best_ = index;
      return;
    }
    (reached == bound ? layer_ : next_).push_back(index);
  }

  void addNode(std::uint64_t key, const LotState& s, std::uint32_t parent, Move m, int made) {
    Occupancy occupancy;
    board_.occupy(s, occupancy);
    addNode(key, s, occupancy, parent, m, made);
  }

  // `occupancy` is the state's, which the expanding search has at hand.
  void addNode(std::uint64_t key, const LotState& s, const Occupancy& occupancy,
               std::uint32_t parent, Move m, int made) {
    if (nodes_.empty()) table_.insert(key, 0);
    Node n;
    n.key = key;
    n.parent = parent;
    n.move = packMove(m);
    n.made = static_cast<std::uint16_t>(made);
    rate(s, occupancy, n);
    nodes_.push_back(n);
    if (n.settled && (!best_ || made + n.needs < nodes_[*best_].made + nodes_[*best_].needs)) {
      best_ = static_cast<std::uint32_t>(nodes_.size() - 1);
    }
  }

  // The moves a state needs at least, and whether that is exact.
  void rate(const LotState& s, const Occupancy& occupancy, Node& n) const {
    int carOut = board_.level().carOutVehicle;
    if (carOut >= 0) {
      // The car-out vehicle's last move, after one move of every vehicle
      // still on the less crowded of its open ways.
      if (s.positions[carOut] == LotState::kGone) {
        n.needs = 0;
        n.settled = true;
        return;
      }
      int fewest = -1;
      for (Direction d :
           {TravelDirection(board_.level().vehicles[carOut].facing, Drive::Forward),
            TravelDirection(board_.level().vehicles[carOut].facing, Drive::Backward)}) {
        int b = board_.blockersOnWay(s, carOut, d);
        if (b >= 0 && (fewest < 0 || b < fewest)) fewest = b;
      }
      n.needs = static_cast<std::uint16_t>(1 + std::max(fewest, 0));
      n.settled = fewest == 0;
      return;
    }
    LotState rest = s;
    board_.clearLeavers(rest, occupancy);
    bool core = board_.present(rest) > 0;
    n.needs = static_cast<std::uint16_t>(board_.present(s) + (core ? 1 : 0));
    n.settled = !core;
  }

  // A vehicle that has to leave can never do so: no search needed.
  bool walledIn(const LotState& s) const {
    int carOut = board_.level().carOutVehicle;
    if (carOut >= 0) return board_.walledIn(s, carOut);
    for (int i = 0; i < board_.vehicleCount(); ++i) {
      if (board_.walledIn(s, i)) return true;
    }
    return false;
  }

  std::vector<Move> pathTo(std::uint32_t index) const {
    std::vector<Move> path;
    for (; index != 0; index = nodes_[index].parent) path.push_back(unpackMove(nodes_[index].move));
    std::reverse(path.begin(), path.end());
    return path;
  }

  // The moves from a settled state to the win.
  void finishFrom(std::uint32_t index, std::vector<Move>& moves) const {
    LotState s;
    codec_.decode(nodes_[index].key, s);
    int carOut = board_.level().carOutVehicle;
    if (carOut < 0) {
      board_.clearLeavers(s, &moves);
    } else if (s.positions[carOut] != LotState::kGone) {
      bool forward = board_.slide(s, {carOut, Drive::Forward}).result == MoveResult::Left;
      moves.push_back({carOut, forward ? Drive::Forward : Drive::Backward});
    }
  }

  Solution solved() const {
    Solution s = finished(SolveStatus::Solved, nodes_[*best_].made + nodes_[*best_].needs);
    s.moves = pathTo(*best_);
    finishFrom(*best_, s.moves);
    return s;
  }

  bool beyondBound(int moves) const { return options_.maxMoves > 0 && moves > options_.maxMoves; }

  Solution finished(SolveStatus status, int minMoves) const {
    Solution s;
    s.status = status;
    s.minMoves = minMoves;
    s.statesExplored = nodes_.size();
    return s;
  }

  Solution gaveUp(std::string why) const {
    Solution s = finished(SolveStatus::GaveUp, -1);
    s.problem = std::move(why);
    return s;
  }

  Board board_;
  StateCodec codec_;
  SolveOptions options_;
  StateTable& table_;
  std::vector<Node>& nodes_;
  std::vector<std::uint32_t>& layer_;
  std::vector<std::uint32_t>& next_;
  // The settled state with the lowest bound found so far.
  std::optional<std::uint32_t> best_;
};

}  // namespace

Solution Solve(const GridLevel& level, const SolveOptions& options) {
  if (std::string problem = CheckLevel(level); !problem.empty()) {
    Solution s;
    s.problem = std::move(problem);
    return s;
  }
  thread_local Scratch kept;
  if (kept.busy) {
    Scratch own;
    return Search(level, options, own).run();
  }
  kept.clear();
  kept.busy = true;
  Solution s = Search(level, options, kept).run();
  kept.busy = false;
  return s;
}

Verdict ValidateLevel(const GridLevel& level, const SolveOptions& options) {
  Verdict v;
  v.solution = Solve(level, options);
  const Solution& s = v.solution;
  switch (s.status) {
    case SolveStatus::Malformed:
      v.reason = "malformed: " + s.problem;
      break;
    case SolveStatus::AlreadyWon:
      v.reason = "the start is already won";
      break;
    case SolveStatus::Unsolvable:
      v.reason = "unsolvable";
      break;
    case SolveStatus::GaveUp:
      v.reason = "not decided: " + s.problem;
      break;
    case SolveStatus::Solved:
      if (level.isBossLevel && level.totalMoves < s.minMoves) {
        v.reason = "move budget " + std::to_string(level.totalMoves) + " is below the minimum " +
                   std::to_string(s.minMoves);
      }
      break;
  }
  v.accepted = v.reason.empty();
  return v;
}

Replay ReplayMoves(const GridLevel& level, const std::vector<Move>& moves) {
  Replay r;
  if (std::string problem = CheckLevel(level); !problem.empty()) {
    r.problem = "malformed: " + problem;
    return r;
  }
  Board board(level);
  r.final = board.start();
  for (const Move& m : moves) {
    if (board.isWon(r.final)) {
      r.problem = "won after " + std::to_string(r.played) + " moves, " +
                  std::to_string(moves.size() - r.played) + " more given";
      break;
    }
    if (m.vehicle < 0 || m.vehicle >= board.vehicleCount()) {
      r.problem =
          "move " + std::to_string(r.played + 1) + ": no vehicle " + std::to_string(m.vehicle);
      return r;
    }
    MoveOutcome out = board.slide(r.final, m);
    if (out.result != MoveResult::Stopped && out.result != MoveResult::Left) {
      static constexpr const char* kWhy[] = {"", "", "blocked", "crosses a pedestrian route",
                                             "vehicle has gone"};
      r.problem =
          "move " + std::to_string(r.played + 1) + ": " + kWhy[static_cast<int>(out.result)];
      return r;
    }
    r.final = board.apply(r.final, m, out);
    ++r.played;
  }
  r.won = board.isWon(r.final);
  return r;
}

const char* StatusName(SolveStatus s) {
  switch (s) {
    case SolveStatus::Solved:
      return "solved";
    case SolveStatus::AlreadyWon:
      return "already won";
    case SolveStatus::Unsolvable:
      return "unsolvable";
    case SolveStatus::GaveUp:
      return "gave up";
    case SolveStatus::Malformed:
      return "malformed";
  }
  return "?";
}

const char* DriveName(Drive d) {
  return d == Drive::Forward ? "forward" : "backward";
}

}  // namespace level_model
