/*
 * Numbers each reachable position by its place in keys_, with table_ leading from a packed key
 * back to that number; distance_ and repositioning_ are indexed the same way. The constructor does
 * all the work in a fixed order: the forward search fills keys_ and table_, then two backward
 * passes fill the distances by looking predecessors up in that table. figures() condenses the
 * result.
 */
#include "level_model/state_space.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "level_model/repositioning_search.h"

namespace level_model {

StateSpace::StateSpace(const GridLevel& level, const SpaceOptions& options)
    : board_(level, options.rule), codec_(level), options_(options) {
  complete_ = findForwards();
  // Must run before measureRepositioning, which takes the won positions from the zeros in
  // distance_.
  measureMoves();
  measureRepositioning();
}

LotState StateSpace::state(std::size_t i) const {
  LotState s;
  codec_.decode(keys_[i], s);
  return s;
}

// Breadth first from the start; false when the bound stopped it.
bool StateSpace::findForwards() {
  add(codec_.encode(board_.start()));
  LotState s;
  Occupancy occupancy;
  // keys_ is both the result and the queue: next walks over it while add appends behind. The key
  // is copied out because an append may move the vector's storage.
  for (std::size_t next = 0; next < keys_.size(); ++next) {
    const std::uint64_t key = keys_[next];
    codec_.decode(key, s);
    board_.occupy(s, occupancy);
    for (int i = 0; i < board_.vehicleCount(); ++i) {
      if (s.positions[i] == LotState::kGone) continue;
      for (Drive d : {Drive::Forward, Drive::Backward}) {
        const MoveOutcome out = board_.slide(occupancy, s, {i, d});
        if (out.result != MoveResult::Stopped && out.result != MoveResult::Left) continue;
        add(codec_.withPosition(key, i, out.position));
        // Reaching the bound already counts as incomplete: with maxStates 3, adding the third key
        // ends the search, even if no fourth position exists.
        if (keys_.size() >= options_.maxStates) return false;
      }
    }
  }
  return true;
}

// The table is offered the index the key would get, and the key is appended only if it was new, so
// table_ and keys_ stay in step and duplicates change nothing.
void StateSpace::add(std::uint64_t key) {
  if (table_.insert(key, static_cast<std::uint32_t>(keys_.size())).second) keys_.push_back(key);
}

template <class Visit>
void StateSpace::forEachPredecessor(std::uint32_t i, std::vector<Predecessor>& scratch,
                                    Visit visit) const {
  LotState s;
  codec_.decode(keys_[i], s);
  scratch.clear();
  board_.predecessors(s, scratch);
  for (const Predecessor& p : scratch) {
    // One move changes one vehicle, so replacing its field in the key gives the earlier position.
    // Predecessors the forward search did not find yield -1 and are skipped.
    const std::int64_t found = table_.find(codec_.withPosition(keys_[i], p.vehicle, p.position));
    // A move that took the vehicle out, or one that only moved it.
    if (found >= 0)
      visit(static_cast<std::uint32_t>(found), s.positions[p.vehicle] == LotState::kGone);
  }
}

// Breadth first from every won position, along the moves run backwards.
void StateSpace::measureMoves() {
  distance_.assign(keys_.size(), kNoWin);
  std::vector<std::uint32_t> queue;
  for (std::uint32_t i = 0; i < keys_.size(); ++i) {
    if (!board_.isWon(state(i))) continue;
    distance_[i] = 0;
    queue.push_back(i);
  }
  std::vector<Predecessor> scratch;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::uint32_t at = queue[head];
    forEachPredecessor(at, scratch, [&](std::uint32_t before, bool) {
      // The queue runs in order of distance, so the first value written is the least; later,
      // longer ways are ignored.
      if (distance_[before] != kNoWin) return;
      distance_[before] = static_cast<std::int16_t>(distance_[at] + 1);
      queue.push_back(before);
    });
  }
}

// The same backwards, with moves that take a vehicle out free
// (repositioning_search.h).
void StateSpace::measureRepositioning() {
  repositioning_.assign(keys_.size(), kNoWin);
  std::deque<std::uint32_t> queue;
  for (std::uint32_t i = 0; i < keys_.size(); ++i) {
    if (distance_[i] != 0) continue;
    repositioning_[i] = 0;
    queue.push_back(i);
  }
  std::vector<Predecessor> scratch;
  SpreadRepositioning(repositioning_, std::move(queue), [&](std::uint32_t at, auto visit) {
    forEachPredecessor(at, scratch, visit);
  });
}

SpaceFigures StateSpace::figures() const {
  SpaceFigures f;
  f.complete = complete_;
  f.states = keys_.size();
  // The backward passes saw only part of the graph here, so their distances are withheld.
  if (!complete_) return f;
  f.startDistance = distance_[0];
  f.startRepositioning = repositioning_[0];
  for (std::int16_t d : distance_) {
    if (d == kNoWin) {
      ++f.deadEnds;
    } else {
      f.worstDistance = std::max<int>(f.worstDistance, d);
    }
  }
  return f;
}

SpaceFigures MapStateSpace(const GridLevel& level, const SpaceOptions& options) {
  if (!CheckLevel(level).empty()) return {};
  return StateSpace(level, options).figures();
}

GridLevel LevelAt(const GridLevel& level, const LotState& s) {
  GridLevel out = level;
  out.vehicles.clear();
  out.carOutVehicle = -1;
  for (size_t i = 0; i < level.vehicles.size(); ++i) {
    if (s.positions[i] == LotState::kGone) continue;
    Vehicle v = level.vehicles[i];
    (AxisOf(v.facing) == Axis::X ? v.cell.col : v.cell.row) = s.positions[i];
    // The size before the push is the vehicle's new index: if vehicle 0 is gone and 2 is the
    // car-out vehicle, it becomes 1. If that vehicle itself is gone, -1 stays.
    if (static_cast<int>(i) == level.carOutVehicle)
      out.carOutVehicle = static_cast<int>(out.vehicles.size());
    out.vehicles.push_back(v);
  }
  return out;
}

}  // namespace level_model
