/*
 * Explores the lot from its solved end: MapBackwards starts with every vehicle gone and undoes
 * moves breadth first, numbering positions as it finds them. That number is the index shared by
 * keys, distance, safe and the costs returned here, and the table leads from a key back to it. The
 * other passes read this map, so it has to be filled first.
 */
#include "level_model/backward_map.h"

#include <deque>
#include <utility>

#include "level_model/repositioning_search.h"

namespace level_model {

bool MapBackwards(const Board& board, const StateCodec& codec, BackwardMap& map,
                  std::uint64_t maxPositions) {
  map.table.insert(codec.allGone(), 0);
  map.keys.push_back(codec.allGone());
  map.distance.push_back(0);
  std::vector<Predecessor> scratch;
  LotState s;
  for (std::size_t head = 0; head < map.keys.size(); ++head) {
    const std::uint64_t key = map.keys[head];
    codec.decode(key, s);
    scratch.clear();
    board.predecessors(s, scratch);
    for (const Predecessor& p : scratch) {
      // The size before the push is the new position's index, which keeps table and keys in step.
      // A key already present was reached in as few moves or fewer, so its distance stands.
      const std::uint64_t before = codec.withPosition(key, p.vehicle, p.position);
      if (!map.table.insert(before, static_cast<std::uint32_t>(map.keys.size())).second) continue;
      map.keys.push_back(before);
      map.distance.push_back(static_cast<std::int16_t>(map.distance[head] + 1));
      // A limit of 0 means none. A false return leaves the map cut short, with positions missing
      // that could still be solved.
      if (maxPositions > 0 && map.keys.size() > maxPositions) return false;
    }
  }
  return true;
}

// Safe means that no series of moves leads out of the map, which is stricter than being solvable.
// It needs a complete map, because a position missing from it counts as lost.
void MarkSafe(const Board& board, const StateCodec& codec, BackwardMap& map) {
  const std::size_t n = map.keys.size();
  map.safe.assign(n, 1);
  std::vector<std::uint32_t> unsafe;
  LotState s;
  Occupancy occupancy;
  // Positions with a move out of the map.
  for (std::size_t i = 0; i < n; ++i) {
    codec.decode(map.keys[i], s);
    board.occupy(s, occupancy);
    bool lost = false;
    for (int v = 0; v < board.vehicleCount() && !lost; ++v) {
      if (s.positions[v] == LotState::kGone) continue;
      for (Drive d : {Drive::Forward, Drive::Backward}) {
        const MoveOutcome o = board.slide(occupancy, s, {v, d});
        // Only these two results change the position; after others there is nothing to look up.
        if (o.result != MoveResult::Stopped && o.result != MoveResult::Left) continue;
        const int to = o.result == MoveResult::Left ? LotState::kGone : o.position;
        if (map.table.find(codec.withPosition(map.keys[i], v, to)) < 0) {
          lost = true;
          break;
        }
      }
    }
    if (lost) {
      map.safe[i] = 0;
      unsafe.push_back(static_cast<std::uint32_t>(i));
    }
  }
  // And every position one move before an unsafe one.
  std::vector<Predecessor> scratch;
  // If A leads to B and B to C, and C has a losing move, C marks B and then B marks A. Clearing
  // the flag before queueing lets each position in only once, so cycles of moves end.
  for (std::size_t head = 0; head < unsafe.size(); ++head) {
    const std::uint64_t key = map.keys[unsafe[head]];
    codec.decode(key, s);
    scratch.clear();
    board.predecessors(s, scratch);
    for (const Predecessor& p : scratch) {
      const std::int64_t j = map.table.find(codec.withPosition(key, p.vehicle, p.position));
      if (j < 0 || !map.safe[j]) continue;
      map.safe[j] = 0;
      unsafe.push_back(static_cast<std::uint32_t>(j));
    }
  }
}

bool EveryonePresent(const StateCodec& codec, std::uint64_t key, int vehicles) {
  for (int i = 0; i < vehicles; ++i)
    if (codec.gone(key, i)) return false;
  return true;
}

// Costs start at 0 wherever carOut is still in the lot and has a way out, and spread backwards
// from there. Entries that are never reached stay -1.
std::vector<std::int16_t> CarOutRepositioning(const Board& board, const StateCodec& codec,
                                              const BackwardMap& map, int carOut) {
  const std::size_t n = map.keys.size();
  std::vector<std::int16_t> cost(n, -1);
  std::deque<std::uint32_t> queue;
  LotState s;
  for (std::size_t i = 0; i < n; ++i) {
    if (codec.gone(map.keys[i], carOut)) continue;
    codec.decode(map.keys[i], s);
    if (board.waysOut(s, carOut).empty()) continue;
    cost[i] = 0;
    queue.push_back(static_cast<std::uint32_t>(i));
  }
  std::vector<Predecessor> scratch;
  SpreadRepositioning(cost, std::move(queue), [&](std::uint32_t at, auto visit) {
    const std::uint64_t key = map.keys[at];
    codec.decode(key, s);
    scratch.clear();
    board.predecessors(s, scratch);
    for (const Predecessor& p : scratch) {
      const std::int64_t before = map.table.find(codec.withPosition(key, p.vehicle, p.position));
      // The move from there took a vehicle out, or only moved one.
      if (before >= 0)
        visit(static_cast<std::uint32_t>(before), s.positions[p.vehicle] == LotState::kGone);
    }
  });
  return cost;
}

}  // namespace level_model
