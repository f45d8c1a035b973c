#include "level_model/deep_core.h"

#include "level_model/backward_map.h"
#include "level_model/board.h"
#include "level_model/level_random.h"
#include "level_model/placement.h"
#include "level_model/state_codec.h"
#include "level_model/state_space.h"
#include "level_model/state_table.h"

namespace level_model {

namespace {

// Places drawn for a vehicle before its room counts as none.
constexpr int kPieceTries = 200;
constexpr Direction kSides[] = {Direction::PositiveX, Direction::NegativeX, Direction::PositiveZ,
                                Direction::NegativeZ};

// Lanes of an edge: rows for the X sides, columns for the Z sides.
int lanesOf(const GridLevel& level, Direction side) {
  return AxisOf(side) == Axis::X ? level.height : level.width;
}

void closeAllBut(GridLevel& level, LevelRandom& random, int openings) {
  std::vector<ClosedExit> all;
  for (Direction side : kSides)
    for (int lane = 0; lane < lanesOf(level, side); ++lane) all.push_back({side, lane});
  for (int k = 0; k < openings && !all.empty(); ++k) {
    all.erase(all.begin() + random.below(static_cast<std::uint32_t>(all.size())));
  }
  level.closedExits = all;
}

bool anyWalledIn(const GridLevel& level) {
  const Board board(level);
  for (int i = 0; i < board.vehicleCount(); ++i)
    if (board.walledIn(board.start(), i)) return true;
  return false;
}

// One change of a climb step; false when the pick does not fit.
bool mutate(GridLevel& level, LevelRandom& random, Placement& place) {
  switch (random.below(3)) {
    case 0: {
      if (level.barriers.empty()) return false;
      return place.placeBarrier(
          level, static_cast<int>(random.below(static_cast<std::uint32_t>(level.barriers.size()))));
    }
    case 1: {
      // An opening and a closed exit trade places.
      std::vector<ClosedExit> open;
      for (Direction side : kSides)
        for (int lane = 0; lane < lanesOf(level, side); ++lane)
          if (!IsClosed(level, side, lane)) open.push_back({side, lane});
      if (open.empty() || level.closedExits.empty()) return false;
      const std::size_t c = random.below(static_cast<std::uint32_t>(level.closedExits.size()));
      level.closedExits[c] = open[random.below(static_cast<std::uint32_t>(open.size()))];
      return true;
    }
    default:
      return place.placeVehicle(
          level, static_cast<int>(random.below(static_cast<std::uint32_t>(level.vehicles.size()))));
  }
}

// A vehicle on a lane with an opening at an end (every vehicle must be
// able to leave some time).
bool addLeavableVehicle(GridLevel& level, Placement& place) {
  level.vehicles.emplace_back();
  const int index = static_cast<int>(level.vehicles.size()) - 1;
  for (int t = 0; t < kPieceTries; ++t) {
    if (!place.placeVehicle(level, index)) break;
    const Board board(level);
    if (!board.walledIn(board.start(), index)) return true;
  }
  level.vehicles.pop_back();
  return false;
}

}  // namespace

bool DrawCore(const CoreSpec& spec, std::uint64_t seed, GridLevel& core) {
  LevelRandom random(seed);
  core = GridLevel{};
  core.width = spec.width;
  core.height = spec.height;
  closeAllBut(core, random, spec.openings);
  Placement place(random, spec.lengths);
  for (int b = 0; b < spec.barriers; ++b)
    if (!place.addBarrier(core)) return false;
  for (int v = 0; v < spec.vehicles; ++v)
    if (!addLeavableVehicle(core, place)) return false;
  return CheckLevel(core).empty();
}

DeepCore DeepenCore(const GridLevel& core, const CoreSpec& spec) {
  DeepCore out;
  out.level = core;
  if (!CheckLevel(core).empty()) return out;
  const Board board(core);
  const StateCodec codec(core);
  BackwardMap map;
  MapBackwards(board, codec, map);
  out.positions = map.keys.size();
  // Breadth first, so the deepest positions come last.
  // No position is farther than the map's last, so a start closer to it
  // than minCostly cannot be one from which a wrong move costs that much.
  const int farthest = map.distance.back();
  std::vector<std::size_t> deepFirst;
  for (std::size_t i = map.keys.size(); i-- > 0;) {
    if (!EveryonePresent(codec, map.keys[i], board.vehicleCount())) continue;
    if (out.deepest == 0) out.deepest = map.distance[i];
    if (farthest - map.distance[i] < spec.minCostly) continue;
    deepFirst.push_back(i);
    if (static_cast<int>(deepFirst.size()) >= spec.candidates) break;
  }
  for (std::size_t i : deepFirst) {
    LotState s;
    codec.decode(map.keys[i], s);
    const GridLevel start = LevelAt(core, s);
    // What the start reaches: winnable positions, all in the map, and dead
    // ends, which are not; the bound leaves room for a few times as many.
    const StateSpace space(start, {4 * map.keys.size() + 1024, PedestrianRule::RouteIsWall});
    const SpaceFigures f = space.figures();
    if (!f.complete || (f.deadEnds > 0 && !spec.allowDeadEnds)) continue;
    const int worse = f.worstDistance - f.startDistance;
    if (worse < spec.minCostly) continue;
    out.ok = true;
    out.level = start;
    out.depth = f.startDistance;
    out.worse = worse;
    out.deadEnds = f.deadEnds;
    return out;
  }
  return out;
}

DeepCore ClimbCore(const CoreSpec& spec, std::uint64_t seed, const ClimbOptions& options) {
  GridLevel core;
  if (!DrawCore(spec, seed, core)) return {};
  return ClimbFrom(core, spec, seed, options);
}

DeepCore ClimbFrom(GridLevel core, const CoreSpec& spec, std::uint64_t seed,
                   const ClimbOptions& options) {
  // The climb's own stream, apart from the draw's.
  LevelRandom random(seed ^ 0x636f7265636c696dULL);
  Placement place(random, spec.lengths);
  CoreSpec deepest = spec;
  deepest.minCostly = 0;
  deepest.allowDeadEnds = true;
  deepest.candidates = 1;
  DeepCore best = DeepenCore(core, deepest);
  for (int step = 0; step < options.steps; ++step) {
    GridLevel next = core;
    const int changes = 1 + static_cast<int>(random.below(2));
    bool fitted = true;
    for (int k = 0; k < changes; ++k) fitted = mutate(next, random, place) && fitted;
    if (!fitted || !CheckLevel(next).empty() || anyWalledIn(next)) continue;
    const DeepCore d = DeepenCore(next, deepest);
    if (d.deepest < best.deepest || d.positions > options.maxPositions) continue;
    best = d;
    core = next;
  }
  return DeepenCore(core, spec);
}

}  // namespace level_model
