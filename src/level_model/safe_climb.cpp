/*
 * Improves a puzzle lot by seeded random edits, scoring each candidate by a full map of its
 * winnable positions worked out backwards from the win. Each step edits a copy of the current lot
 * once or twice, drops it if an edit failed, the lot is malformed or a vehicle is walled in, and
 * only then pays for the map. The score decides whether the copy replaces the current lot, while
 * the best lot is kept apart. At the end the best lot is measured once more, since scoring yields
 * a number but not the start position to hand back.
 */
#include "level_model/safe_climb.h"

#include "level_model/backward_map.h"
#include "level_model/embed_core.h"
#include "level_model/level_random.h"
#include "level_model/placement.h"
#include "level_model/state_space.h"

namespace level_model {

namespace {

// One step in this many that would lose a move is taken all the same.
constexpr std::uint32_t kDownhill = 12;
constexpr Direction kSides[] = {Direction::PositiveX, Direction::NegativeX, Direction::PositiveZ,
                                Direction::NegativeZ};

// Openings on an X side are counted by row and those on a Z side by column: a lot 6 wide and 4
// high has 4 lanes on each X side and 6 on each Z side.
int lanesOf(const GridLevel& level, Direction side) {
  return AxisOf(side) == Axis::X ? level.height : level.width;
}

std::vector<ClosedExit> openings(const GridLevel& level) {
  std::vector<ClosedExit> open;
  for (Direction side : kSides)
    for (int lane = 0; lane < lanesOf(level, side); ++lane)
      if (!IsClosed(level, side, lane)) open.push_back({side, lane});
  return open;
}

std::uint32_t pick(LevelRandom& random, std::size_t n) {
  return random.below(static_cast<std::uint32_t>(n));
}

// A walled-in vehicle can never leave, so this test on the start position alone spares such a lot
// the costly map.
bool anyWalledIn(const GridLevel& level) {
  const Board board(level);
  for (int i = 0; i < board.vehicleCount(); ++i)
    if (board.walledIn(board.start(), i)) return true;
  return false;
}

// The lot one row or column larger on a random side, the pieces where they
// were: the old edge's closed openings stand as barriers in the new strip,
// and the strip's own openings are closed but where a lane runs on.
bool grow(GridLevel& level, LevelRandom& random, const SafeClimbSpec& spec) {
  // The lot is built apart and assigned at the end, so a refusal leaves `level` as it was. Growing
  // a lot 5 wide on the negative X side places the old one at x = 1 and makes column 0 the strip;
  // on the positive X side the old one stays at 0 and the strip is column 5.
  const Direction side = kSides[random.below(4)];
  const bool wider = AxisOf(side) == Axis::X;
  if (wider ? level.width >= spec.maxWidth : level.height >= spec.maxHeight) return false;
  GridLevel lot;
  lot.width = level.width + (wider ? 1 : 0);
  lot.height = level.height + (wider ? 0 : 1);
  const Cell at{side == Direction::NegativeX ? 1 : 0, side == Direction::NegativeZ ? 1 : 0};
  std::string error;
  if (!EmbedCore(lot, level, at, error)) return false;
  // The new strip's ends (the lanes along it) are closed.
  const int strip = SignOf(side) > 0 ? (wider ? lot.width : lot.height) - 1 : 0;
  for (Direction end : kSides) {
    if ((AxisOf(end) == Axis::X) == wider) continue;
    // Only an end still open is added, which keeps an opening from being listed twice.
    if (!IsClosed(lot, end, strip)) lot.closedExits.push_back({end, strip});
  }
  level = lot;
  return true;
}

bool toggleOpening(GridLevel& level, LevelRandom& random) {
  if (random.chance(1, 2)) {
    const std::vector<ClosedExit> open = openings(level);
    // The last opening is never closed here, as no vehicle could then leave.
    if (open.size() <= 1) return false;
    level.closedExits.push_back(open[pick(random, open.size())]);
    return true;
  }
  if (level.closedExits.empty()) return false;
  level.closedExits.erase(level.closedExits.begin() + pick(random, level.closedExits.size()));
  return true;
}

bool swapOpening(GridLevel& level, LevelRandom& random) {
  const std::vector<ClosedExit> open = openings(level);
  if (open.empty() || level.closedExits.empty()) return false;
  // Both lists were taken before the change, so one opening closes, another opens and the number
  // closed stays the same.
  level.closedExits[pick(random, level.closedExits.size())] = open[pick(random, open.size())];
  return true;
}

// Makes one random edit and returns whether it took. The caller passes a copy and discards it on
// false, so not every case has to undo a partial change. Each case has one chance in ten, the
// default standing for 9 alone; growing passes a further one in four, so it is tried about once in
// 40 edits.
bool mutate(GridLevel& level, LevelRandom& random, Placement& place, const SafeClimbSpec& spec) {
  const int vehicles = static_cast<int>(level.vehicles.size());
  const int barriers = static_cast<int>(level.barriers.size());
  switch (random.below(10)) {
    case 0:
      return barriers > 0 && place.placeBarrier(level, static_cast<int>(pick(random, barriers)));
    case 1:
      return barriers < spec.maxBarriers && place.addBarrier(level);
    case 2:
      if (barriers == 0) return false;
      level.barriers.erase(level.barriers.begin() + pick(random, barriers));
      return true;
    case 3:
      return swapOpening(level, random);
    case 4:
      return toggleOpening(level, random);
    case 5:
      if (vehicles >= spec.maxVehicles) return false;
      // The blank vehicle is appended first because placeVehicle works on an index; it is popped
      // again when no place is found.
      level.vehicles.emplace_back();
      if (place.placeVehicle(level, vehicles)) return true;
      level.vehicles.pop_back();
      return false;
    case 6:
      if (vehicles <= spec.minVehicles) return false;
      level.vehicles.erase(level.vehicles.begin() + pick(random, vehicles));
      return true;
    case 7:
      return place.shiftVehicle(level, static_cast<int>(pick(random, vehicles)));
    case 8:
      return random.chance(1, 4) && grow(level, random, spec);
    default:
      return place.placeVehicle(level, static_cast<int>(pick(random, vehicles)));
  }
}

// Lies far below real scores, so a climb that begins on a lot without a score accepts the first
// one that has any.
constexpr int kNoScore = -1000;

// What the climb holds a step to: moves beyond one per vehicle from the
// deepest start, or the car-out vehicle's repositioning moves.
int scoreOf(const GridLevel& core, const SafeClimbSpec& spec) {
  if (spec.carOut) {
    const CarOutDepth d = MeasureCarOutDepth(core, spec.maxPositions);
    return d.complete && d.vehicle >= 0 ? d.repositioning : kNoScore;
  }
  const SafeDepth d = MeasureSafeDepth(core, spec.maxPositions, false);
  // A deepest start of 14 moves with 9 vehicles scores 5, so an added vehicle must deepen the lot
  // by more than one move to gain.
  return d.complete && d.deepest >= 0 ? d.deepest - static_cast<int>(core.vehicles.size())
                                      : kNoScore;
}

// A well-formed core's winnable positions; not complete when they passed
// the bound.
struct CoreMap {
  CoreMap(const GridLevel& core, std::uint64_t maxPositions)
      : board(core), codec(core), complete(MapBackwards(board, codec, map, maxPositions)) {}
  // Members are initialised in this order: `complete` comes last because its initialiser fills
  // `map` from `board` and `codec`.
  Board board;
  StateCodec codec;
  BackwardMap map;
  bool complete;
};

}  // namespace

SafeDepth MeasureSafeDepth(const GridLevel& core, std::uint64_t maxPositions, bool safety) {
  SafeDepth out;
  out.start = core;
  // This must come before CoreMap, as StateCodec accepts only a level that passes CheckLevel.
  if (!CheckLevel(core).empty()) return out;
  CoreMap m(core, maxPositions);
  const Board& board = m.board;
  const StateCodec& codec = m.codec;
  BackwardMap& map = m.map;
  out.complete = m.complete;
  out.positions = map.keys.size();
  if (!out.complete) return out;
  if (safety) MarkSafe(board, codec, map);
  // Runs from the back, relying on keys being stored by rising distance: the first position with
  // everyone present is the deepest, and the first safe one after it the deepest safe. Without
  // `safety` the loop stops at the former, leaving `start` as the given core.
  for (std::size_t i = map.keys.size(); i-- > 0;) {
    if (!EveryonePresent(codec, map.keys[i], board.vehicleCount())) continue;
    if (out.deepest < 0) out.deepest = map.distance[i];
    if (!safety) break;
    if (!map.safe[i]) continue;
    out.safeDeepest = map.distance[i];
    LotState s;
    codec.decode(map.keys[i], s);
    out.start = LevelAt(core, s);
    break;
  }
  return out;
}

CarOutDepth MeasureCarOutDepth(const GridLevel& core, std::uint64_t maxPositions) {
  CarOutDepth out;
  out.start = core;
  if (!CheckLevel(core).empty()) return out;
  const CoreMap m(core, maxPositions);
  const Board& board = m.board;
  const StateCodec& codec = m.codec;
  const BackwardMap& map = m.map;
  out.complete = m.complete;
  out.positions = map.keys.size();
  if (!out.complete) return out;
  std::size_t at = 0;
  for (int v = 0; v < board.vehicleCount(); ++v) {
    if (core.vehicles[v].length != 2) continue;
    const std::vector<std::int16_t> cost = CarOutRepositioning(board, codec, map, v);
    for (std::size_t i = 0; i < map.keys.size(); ++i) {
      // `repositioning` starts at -1 and carries over between vehicles, so positions of cost -1
      // are passed over and the result is the maximum over all two-cell vehicles. Ties keep the
      // earlier find.
      if (cost[i] <= out.repositioning ||
          !EveryonePresent(codec, map.keys[i], board.vehicleCount()))
        continue;
      out.vehicle = v;
      out.repositioning = cost[i];
      at = i;
    }
  }
  if (out.vehicle < 0) return out;
  LotState s;
  codec.decode(map.keys[at], s);
  out.start = LevelAt(core, s);
  out.moves = map.distance[at];
  return out;
}

SafeClimb ClimbSafely(GridLevel core, const SafeClimbSpec& spec, std::uint64_t seed) {
  LevelRandom random(seed ^ 0x73616665636c6d62ULL);
  Placement place(random, spec.lengths);
  int score = scoreOf(core, spec);
  // A step one move worse is taken now and then, to leave a hill the climb
  // has topped; the best lot seen is the one it ends on.
  GridLevel best = core;
  int bestScore = score;
  for (int step = 0; step < spec.steps; ++step) {
    GridLevel next = core;
    const int changes = 1 + static_cast<int>(random.below(2));
    bool fitted = true;
    // mutate stands left of && so that the second edit is still made after a failed first.
    for (int k = 0; k < changes; ++k) fitted = mutate(next, random, place, spec) && fitted;
    if (!fitted || next.width < spec.minWidth || next.height < spec.minHeight) continue;
    if (!CheckLevel(next).empty() || anyWalledIn(next)) continue;
    const int s = scoreOf(next, spec);
    // From a score of 7, a 7 or more is taken, a 6 one time in 12, a 5 never.
    if (s == kNoScore || s < score - 1 || (s < score && !random.chance(1, kDownhill))) continue;
    score = s;
    core = next;
    // Equal scores replace the best too, so it follows the climb across level ground.
    if (score >= bestScore) {
      bestScore = score;
      best = core;
    }
  }
  core = best;
  SafeClimb out;
  if (spec.carOut) {
    const CarOutDepth end = MeasureCarOutDepth(core, spec.maxPositions);
    out.ok = end.complete && end.vehicle >= 0 && end.repositioning > 0;
    out.level = end.start;
    out.positions = end.positions;
    out.depth = end.moves;
    out.extra = end.repositioning;
    return out;
  }
  const SafeDepth end = MeasureSafeDepth(core, spec.maxPositions);
  // Without a safe start `safeDeepest` is -1, which makes `depth` and `extra` negative: they mean
  // something only when `ok` is set.
  out.ok = end.complete && end.safeDeepest > 0;
  out.level = end.start;
  out.positions = end.positions;
  out.depth = end.safeDeepest;
  out.extra = end.safeDeepest - static_cast<int>(core.vehicles.size());
  return out;
}

}  // namespace level_model
