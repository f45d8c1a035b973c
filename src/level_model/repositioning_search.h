#pragma once
// The fewest repositioning moves (moves that take no vehicle out) from each
// position to a set of goal positions, found backwards from the goals along
// the moves run in reverse. A move that takes a vehicle out costs nothing,
// so this is a 0-1 search: a deque keeps the positions in order of the cost
// found, the free moves at its front. Shared by the state space (to the win)
// and the backward map (to a car-out vehicle's way out); a template, so that
// each one's predecessor walk is inlined into the search.
#include <cstdint>
#include <deque>
#include <vector>

namespace level_model {

// `cost` holds 0 at the goals, which `queue` lists, and -1 elsewhere; on
// return every position that reaches a goal holds its cost.
// `forEachPredecessor(at, visit)` calls `visit(before, leaving)` for each
// position `before` one move before position `at`, `leaving` when that move
// took a vehicle out.
template <class ForEachPredecessor>
void SpreadRepositioning(std::vector<std::int16_t>& cost, std::deque<std::uint32_t> queue,
                         ForEachPredecessor forEachPredecessor) {
  std::vector<std::uint8_t> done(cost.size(), 0);
  while (!queue.empty()) {
    const std::uint32_t at = queue.front();
    queue.pop_front();
    if (done[at]) continue;
    done[at] = 1;
    forEachPredecessor(at, [&](std::uint32_t before, bool leaving) {
      const int c = cost[at] + (leaving ? 0 : 1);
      if (cost[before] >= 0 && cost[before] <= c) return;
      cost[before] = static_cast<std::int16_t>(c);
      if (leaving) {
        queue.push_front(before);
      } else {
        queue.push_back(before);
      }
    });
  }
}

}  // namespace level_model
