/*
 * Draws whole lots until one meets the target or the tries run out. Each draw starts from an empty
 * lot, gets its pedestrians first and then the chain and the other pieces, and is judged by
 * shortfall, whose empty string means success. The random source is seeded once before the loop,
 * so a later draw carries on with its sequence instead of repeating the first. IsChainTarget and
 * CheckChainTarget look at the target alone and need no draw.
 */
#include "level_model/chain_generator.h"

#include "level_model/blocking_chain.h"
#include "level_model/dependency_chain.h"
#include "level_model/placement.h"
#include "level_model/state_space.h"

namespace level_model {

namespace {

// Positions mapped to count the repositioning moves; a lot of the chain
// and three other vehicles has a few tens of thousands.
constexpr std::uint64_t kMaxSpaceStates = 1'000'000;
// Search bound when looking for a shorter way by timing a route crossing.
constexpr std::uint64_t kMaxTimedStates = 200'000;

GridLevel emptyLot(const GeneratorTarget& t) {
  GridLevel level;
  level.width = t.width;
  level.height = t.height;
  level.closedExits = t.closedExits;
  return level;
}

// The reason a laid-out lot fails the target, or empty when it meets it.
std::string shortfall(const GeneratorTarget& t, const GridLevel& level, Solution& solution) {
  Verdict verdict = ValidateLevel(level);
  // Handed out before any check can fail, so the caller has the solution of a refused lot too.
  solution = verdict.solution;
  if (!verdict.accepted) return verdict.reason;
  if (solution.minMoves != t.minMoves) {
    return "minimum " + std::to_string(solution.minMoves) + " instead of " +
           std::to_string(t.minMoves);
  }
  if (LongestChain(level, solution.moves) < t.minChain) return "chain of waiting moves too short";
  const SpaceFigures space = MapStateSpace(level, {kMaxSpaceStates, PedestrianRule::RouteIsWall});
  // The last move is the car-out vehicle's drive out, so a target of 4 moves needs exactly 3
  // repositioning moves from the start. A map cut off by its state limit is refused as well.
  if (!space.complete || space.startRepositioning != t.minMoves - 1) {
    return "not every move before the last one repositions a vehicle";
  }
  if (!level.pedestrians.empty()) {
    const Solution timed =
        Solve(level, {kMaxTimedStates, t.minMoves - 1, PedestrianRule::TimedCrossing});
    // Running out of states leaves open whether a shorter way exists, so it counts as one. Giving
    // up with states to spare does not.
    const bool shorter =
        timed.status == SolveStatus::Solved ||
        (timed.status == SolveStatus::GaveUp && timed.statesExplored >= kMaxTimedStates);
    if (shorter) return "shorter for a player who times a route crossing";
  }
  return {};
}

}  // namespace

bool IsChainTarget(const GeneratorTarget& t) {
  return t.carOut && t.minChain > 1;
}

std::string CheckChainTarget(const GeneratorTarget& t) {
  if (t.minChain > t.minMoves) {
    return "a chain of " + std::to_string(t.minChain) +
           " waiting moves needs at least as many moves";
  }
  // One vehicle per move: a minimum of 4 takes 3 blockers and the car-out vehicle.
  if (t.vehicles < t.minMoves) {
    return "a blocking chain of " + std::to_string(t.minMoves - 1) + " vehicles needs " +
           std::to_string(t.minMoves) + " vehicles with the car-out vehicle";
  }
  return {};
}

Generated GenerateChainLevel(const GeneratorTarget& t, std::uint64_t seed,
                             const GeneratorOptions& options) {
  LevelRandom random(seed);
  Placement placement(random, t.lengths);
  const ChainSpec spec{t.minMoves - 1, t.carOutLength, t.lengths, t.barriers, t.vehicles};
  Generated result;
  // Stays as the answer only if no draw could be laid out; a lot that was laid out but refused
  // replaces it with its own reason.
  result.problem =
      "no draw laid the chain out in " + std::to_string(options.maxIterations) + " tries";
  for (int draw = 0; draw < options.maxIterations; ++draw) {
    ++result.iterations;
    GridLevel level = emptyLot(t);
    bool routed = true;
    for (int i = 0; i < t.pedestrians && routed; ++i) {
      level.pedestrians.emplace_back();
      routed = placement.placePedestrian(level, i);
    }
    // A half-laid level is dropped here, and the next draw builds a new one.
    if (!routed || !LayBlockingChain(level, random, spec)) continue;
    level.generatedFrom = Provenance{seed, t};
    Solution solution;
    std::string problem = shortfall(t, level, solution);
    // Stored even when the lot is refused, so after the last try the result holds the latest
    // laid-out lot with its reason. Only `ok` marks a lot that passed.
    result.level = level;
    result.solution = solution;
    result.problem = problem;
    if (problem.empty()) {
      result.ok = true;
      return result;
    }
  }
  return result;
}

}  // namespace level_model
