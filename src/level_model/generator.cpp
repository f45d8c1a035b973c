#include "level_model/generator.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <optional>

#include "level_model/board.h"
#include "level_model/chain_generator.h"
#include "level_model/core_text.h"
#include "level_model/dependency_chain.h"
#include "level_model/embed_core.h"
#include "level_model/level_random.h"
#include "level_model/loop_gadget.h"
#include "level_model/placement.h"

namespace level_model {

namespace {

// Score of a candidate that the solver could not finish or solve: worse than
// any solvable one.
constexpr int kUnsolvedScore = 1'000'000;
// Candidates farther than this above the target are not searched to the end.
constexpr int kMovesBeyondTarget = 2;
// Tries at each piece of a built lot before the piece is given up.
constexpr int kStepTries = 15;
// Vehicles in one loop (loop_gadget.h).
constexpr int kLoopVehicles = 4;
// Score of a level with the target's minimum that misses its chain of
// waiting moves or is shorter for a player who times a crossing of a route:
// the nearest miss.
constexpr int kNearMissScore = 1;
// Search bound when looking for such a shorter way.
constexpr std::uint64_t kMaxTimedStates = 200'000;
// Core sizes the score tells apart.
constexpr int kCoreSteps = 6;

std::string checkLengths(const GeneratorTarget& t) {
  if (t.lengths.empty()) return "no vehicle lengths to choose from";
  int longest = std::max(t.width, t.height);
  for (int length : t.lengths) {
    if (length < 1 || length > kMaxVehicleLength || length > longest) {
      return "vehicle length " + std::to_string(length) + " does not fit";
    }
  }
  if (t.carOut && (t.carOutLength < 1 || t.carOutLength > std::min(kMaxVehicleLength, longest))) {
    return "car-out vehicle length " + std::to_string(t.carOutLength) + " does not fit";
  }
  return {};
}

std::string checkRoom(const GeneratorTarget& t) {
  int shortest = *std::min_element(t.lengths.begin(), t.lengths.end());
  int cells = t.vehicles * shortest + t.barriers + 2 * t.pedestrians;
  if (cells > t.width * t.height) {
    return "the pieces need at least " + std::to_string(cells) + " cells, the lot has " +
           std::to_string(t.width * t.height);
  }
  return {};
}

// The solver packs a lot state into 64 bits; every lot the climb may try has to fit.
std::string checkStateBits(const GeneratorTarget& t) {
  int shortest = *std::min_element(t.lengths.begin(), t.lengths.end());
  if (t.carOut) shortest = std::min(shortest, t.carOutLength);
  unsigned values = static_cast<unsigned>(std::max(t.width, t.height) - shortest + 2);
  int bits = t.vehicles * std::bit_width(values - 1);
  if (bits > kMaxStateBits) {
    return std::to_string(t.vehicles) + " vehicles on this lot need up to " + std::to_string(bits) +
           " state bits, the solver holds " + std::to_string(kMaxStateBits);
  }
  return {};
}

// The empty lot of the target with its core, if it has one, laid in it;
// `core` is the core itself, empty when there is none.
std::string baseLot(const GeneratorTarget& t, GridLevel& lot, GridLevel& core) {
  lot = GridLevel{};
  lot.width = t.width;
  lot.height = t.height;
  lot.closedExits = t.closedExits;
  core = GridLevel{};
  if (t.core.empty()) return CheckLevel(lot);
  if (t.carOut) return "a car-out level cannot have a core";
  std::string error;
  if (!ParseCoreText(t.core, core, error) || !EmbedCore(lot, core, t.coreAt, error)) {
    return "core: " + error;
  }
  if (static_cast<int>(lot.vehicles.size()) > t.vehicles ||
      static_cast<int>(lot.barriers.size()) > t.barriers) {
    return "the core has more vehicles or barriers than the level";
  }
  return {};
}

class Climb {
 public:
  Climb(const GeneratorTarget& target, std::uint64_t seed, const GeneratorOptions& options)
      : target_(target),
        seed_(seed),
        options_(options),
        random_(seed),
        placement_(random_, target.lengths) {
    GridLevel core;
    baseLot(target, base_, core);
    // Nothing else goes on the core, the walls round it or its ways out,
    // where it would change what the core was searched for.
    if (!target.core.empty()) {
      coreCells_ = CoreCells(base_, core, target.coreAt);
      for (Cell c : coreCells_) placement_.reserve(c);
    }
    fixedVehicles_ = static_cast<int>(base_.vehicles.size());
    fixedBarriers_ = static_cast<int>(base_.barriers.size());
    if (fixedVehicles_ > 0) coreExtra_ = std::max(0, measure(base_) - fixedVehicles_);
  }

  Generated run() {
    while (iterations_ < options_.maxIterations) {
      GridLevel level = build();
      Solution solution;
      int s = score(level, solution);
      offer(level, solution, s);
      if (best_.score == 0) break;
      climbFrom(level, solution, s);
      if (best_.score == 0) break;
    }
    return finish();
  }

 private:
  struct Candidate {
    GridLevel level;
    Solution solution;
    int score = kUnsolvedScore + 1;
  };

  void offer(const GridLevel& level, const Solution& solution, int s) {
    if (s < best_.score) best_ = {level, solution, s};
  }

  // A lot built piece by piece towards the target: loops for the moves
  // beyond one per vehicle, then vehicles that block the ways out of others
  // (so that the order matters), then the remaining barriers - each piece
  // kept only when the solver confirms what it was meant to add. A car-out
  // level is built the same way and then takes as its car-out vehicle one
  // whose way out needs the target's moves.
  GridLevel build() {
    GridLevel level = base_;
    for (int i = 0; i < target_.pedestrians; ++i) {
      level.pedestrians.emplace_back();
      if (!placement_.placePedestrian(level, i)) level.pedestrians.pop_back();
    }
    int budget = target_.barriers - fixedBarriers_;
    if (target_.carOut) {
      level.carOutVehicle = 0;
      if (!placeCarOut(level, budget)) return level;
    }
    int moves = measure(level);
    lastMoves_ = measuredMoves_;
    addLoops(level, budget, moves);
    addBlockers(level, moves);
    addBarriers(level, moves);
    return level;
  }

  // The car-out vehicle first, in a loop when one is planned, else alone
  // and, barriers allowing, walled off on one side so that it has a single
  // way out for blockers to lengthen.
  bool placeCarOut(GridLevel& level, int& budget) {
    if (plannedLoops() > 0) {
      for (int t = 0; t < kStepTries && iterations_ < options_.maxIterations; ++t) {
        GridLevel next = level;
        int left = budget;
        if (!AddLoop(next, random_, target_.lengths, left, target_.carOutLength)) continue;
        if (measure(next) != kLoopVehicles + 1) continue;
        level = next;
        lastMoves_ = measuredMoves_;
        budget = left;
        return true;
      }
    }
    if (!placement_.addFreeVehicle(level, target_.carOutLength)) return false;
    Board board(level);
    std::vector<Direction> ways = board.waysOut(board.start(), 0);
    std::vector<Cell> way = ways.size() > 1
                                ? WayOut(level, level.vehicles[0], ways[random_.below(2)])
                                : std::vector<Cell>{};
    if (!way.empty() && budget > 0) {
      level.barriers.push_back(way[random_.below(static_cast<std::uint32_t>(way.size()))]);
      --budget;
    }
    return true;
  }

  // A loop costs its four vehicles' moves and one slide. A car-out level
  // gets one when its barriers allow, so that its way out takes a slide.
  int plannedLoops() const {
    if (!target_.carOut) {
      return std::min(target_.minMoves - target_.vehicles - coreExtra_,
                      (target_.vehicles - fixedVehicles_) / kLoopVehicles);
    }
    bool room = target_.barriers >= kLoopVehicles && target_.vehicles > kLoopVehicles &&
                target_.minMoves > kLoopVehicles;
    return room ? 1 : 0;
  }

  void addLoops(GridLevel& level, int& budget, int& moves) {
    for (int n = target_.carOut ? 0 : plannedLoops(); n > 0; --n) {
      bool added = false;
      for (int t = 0; t < kStepTries && !added && iterations_ < options_.maxIterations; ++t) {
        GridLevel next = level;
        int left = budget;
        if (!AddLoop(next, random_, target_.lengths, left) || !clearOfCore(next, level)) continue;
        int after = measure(next);
        if (after != moves + kLoopVehicles + 1) continue;
        level = next;
        lastMoves_ = measuredMoves_;
        budget = left;
        moves = after;
        added = true;
      }
      if (!added) return;
    }
  }

  // On a regular level each new vehicle is one more to drive out, placed
  // mostly across the way out of one that can leave now. On a car-out level
  // a new one lengthens the car-out vehicle's way up to the target - or,
  // when none would, at least blocks a way on it - and leaves it alone from there.
  void addBlockers(GridLevel& level, int& moves) {
    while (static_cast<int>(level.vehicles.size()) < target_.vehicles) {
      bool lengthen = target_.carOut && moves < target_.minMoves;
      bool added = tryBlocker(level, moves, lengthen ? Growth::Longer : Growth::Regular) ||
                   (lengthen && tryBlocker(level, moves, Growth::Same));
      // No piece fitted: place one anywhere and leave the rest to the climb.
      if (!added) {
        level.vehicles.emplace_back();
        int last = static_cast<int>(level.vehicles.size()) - 1;
        if (!placement_.placeVehicle(level, last)) {
          level.vehicles.pop_back();
          return;
        }
        moves = measure(level);
        lastMoves_ = measuredMoves_;
      }
    }
  }

  enum class Growth { Regular, Longer, Same };

  bool tryBlocker(GridLevel& level, int& moves, Growth growth) {
    for (int t = 0; t < kStepTries && iterations_ < options_.maxIterations; ++t) {
      GridLevel next = level;
      bool placed = growth == Growth::Regular ? addVehicle(next) : addOnTheWay(next);
      if (!placed) continue;
      int after = measure(next);
      bool fits = !target_.carOut            ? after == moves + 1
                  : growth == Growth::Longer ? after > moves && after <= target_.minMoves
                                             : after == moves;
      if (!fits) continue;
      level = next;
      lastMoves_ = measuredMoves_;
      moves = after;
      return true;
    }
    return false;
  }

  bool addVehicle(GridLevel& level) {
    Board board(level);
    LotState start = board.start();
    std::vector<int> free;
    for (int i = 0; i < board.vehicleCount(); ++i) {
      if (!board.waysOut(start, i).empty()) free.push_back(i);
    }
    if (free.empty() || random_.chance(1, 5)) return placement_.addFreeVehicle(level);
    return placement_.addBlockingVehicle(
        level, free[random_.below(static_cast<std::uint32_t>(free.size()))]);
  }

  // Across the way by which the last solution drove one of its vehicles out.
  bool addOnTheWay(GridLevel& level) {
    if (lastMoves_.empty()) return addVehicle(level);
    const Move& m = lastMoves_[random_.below(static_cast<std::uint32_t>(lastMoves_.size()))];
    Direction way = TravelDirection(level.vehicles[m.vehicle].facing, m.drive);
    return placement_.addBlockingVehicle(level, m.vehicle, way);
  }

  void addBarriers(GridLevel& level, int moves) {
    while (static_cast<int>(level.barriers.size()) < target_.barriers) {
      bool added = false;
      for (int t = 0; t < kStepTries && !added && iterations_ < options_.maxIterations; ++t) {
        GridLevel next = level;
        if (!placement_.addBarrier(next) || measure(next) != moves) continue;
        level = next;
        lastMoves_ = measuredMoves_;
        added = true;
      }
      if (!added && !placement_.addBarrier(level)) return;
    }
  }

  // The level's minimum moves; -1 when unsolved or out of bounds.
  int measure(const GridLevel& level) {
    ++iterations_;
    Solution s = Solve(level, {options_.maxStatesPerSolve, target_.minMoves + kMovesBeyondTarget});
    measuredMoves_ = s.moves;
    if (s.status == SolveStatus::AlreadyWon) return 0;
    return s.status == SolveStatus::Solved ? s.minMoves : -1;
  }

  // Hill climbing from a built lot until it meets the target or stalls.
  void climbFrom(GridLevel current, Solution currentSolution, int currentScore) {
    int sinceProgress = 0;
    while (best_.score != 0 && sinceProgress < options_.restartAfter &&
           iterations_ < options_.maxIterations) {
      GridLevel candidate = mutate(current);
      Solution candidateSolution;
      int candidateScore = score(candidate, candidateSolution);
      ++sinceProgress;
      // Equal scores are taken too, so the climb can wander over plateaus.
      if (candidateScore > currentScore) continue;
      if (candidateScore < currentScore) sinceProgress = 0;
      current = candidate;
      currentScore = candidateScore;
      currentSolution = candidateSolution;
      offer(current, currentSolution, currentScore);
    }
  }

  Generated finish() {
    Generated result;
    result.iterations = iterations_;
    if (best_.score > kUnsolvedScore) {
      result.problem = "no room for the pieces in the lot";
      return result;
    }
    GridLevel level = best_.level;
    level.generatedFrom = Provenance{seed_, target_};
    result.level = level;
    result.solution = best_.solution;
    if (best_.score == kNearMissScore) {
      result.problem = "every level with " + std::to_string(target_.minMoves) +
                       " minimum moves in " + std::to_string(iterations_) +
                       " candidates has a chain shorter than " + std::to_string(target_.minChain) +
                       " or is shorter for a player who times a route crossing";
      return result;
    }
    if (best_.score != 0) {
      result.problem = "no level with " + std::to_string(target_.minMoves) + " minimum moves in " +
                       std::to_string(iterations_) +
                       " candidates (closest: " + std::to_string(best_.solution.minMoves) + ")";
      return result;
    }
    Verdict verdict = ValidateLevel(level);
    result.ok = verdict.accepted;
    if (!result.ok) result.problem = verdict.reason;
    return result;
  }

  // The car-out vehicle keeps its length; the others draw theirs.
  int lengthOf(int vehicle) const {
    return target_.carOut && vehicle == 0 ? target_.carOutLength : 0;
  }

  // Changes one piece; the core's stay where they are.
  GridLevel mutate(const GridLevel& level) {
    GridLevel next = level;
    const int movable = static_cast<int>(next.vehicles.size()) - fixedVehicles_;
    const int movableBarriers = static_cast<int>(next.barriers.size()) - fixedBarriers_;
    if (movable <= 0) return next;
    int vehicle = fixedVehicles_ + static_cast<int>(random_.below(static_cast<uint32_t>(movable)));
    std::uint32_t roll = random_.below(100);
    if (roll < 15 && movableBarriers > 0) {
      int i =
          fixedBarriers_ + static_cast<int>(random_.below(static_cast<uint32_t>(movableBarriers)));
      if (placement_.placeBarrier(next, i)) return next;
    } else if (roll < 25 && !next.pedestrians.empty()) {
      int i = static_cast<int>(random_.below(static_cast<uint32_t>(next.pedestrians.size())));
      if (placement_.placePedestrian(next, i)) return next;
    } else if (roll < 45) {
      placement_.turnVehicle(next, vehicle);
      return next;
    } else if (roll < 60) {
      if (placement_.shiftVehicle(next, vehicle)) return next;
    }
    placement_.placeVehicle(next, vehicle, lengthOf(vehicle));
    return next;
  }

  // 0 when the level meets the target; the farther away, the larger. Below
  // the target, a larger core of vehicles that block each other counts as
  // closer: only such cores need moves beyond one per vehicle.
  int score(const GridLevel& level, Solution& solution) {
    ++iterations_;
    if (!hasTargetCounts(level)) return kUnsolvedScore;
    SolveOptions bounds{options_.maxStatesPerSolve, target_.minMoves + kMovesBeyondTarget};
    solution = Solve(level, bounds);
    if (solution.status == SolveStatus::Solved) {
      int distance = std::abs(solution.minMoves - target_.minMoves);
      if (distance == 0) return nearMiss(level, solution) ? kNearMissScore : 0;
      int coreBonus =
          solution.minMoves < target_.minMoves ? std::min(coreSize(level), kCoreSteps) : 0;
      return kCoreSteps + 1 + distance * (kCoreSteps + 1) - coreBonus;
    }
    bool tooLong = solution.status == SolveStatus::GaveUp &&
                   solution.statesExplored < options_.maxStatesPerSolve;
    return tooLong ? (kMovesBeyondTarget + 2) * (kCoreSteps + 1) : kUnsolvedScore;
  }

  bool nearMiss(const GridLevel& level, const Solution& solution) const {
    return LongestChain(level, solution.moves) < target_.minChain || timedShortcut(level);
  }

  // A walker paces its route, so a player can cross it at right angles
  // while the walker is elsewhere: a level must not be won that way in
  // fewer moves than it states. A search too large to tell counts as a
  // shortcut, so that no doubt ships.
  bool timedShortcut(const GridLevel& level) const {
    if (level.pedestrians.empty()) return false;
    const std::uint64_t bound = std::max(kMaxTimedStates, options_.maxStatesPerSolve);
    const Solution timed =
        Solve(level, {bound, target_.minMoves - 1, PedestrianRule::TimedCrossing});
    if (timed.status == SolveStatus::GaveUp) return timed.statesExplored >= bound;
    return timed.status == SolveStatus::Solved;
  }

  bool hasTargetCounts(const GridLevel& level) const {
    bool carOut = !target_.carOut || (level.carOutVehicle == 0 && !level.vehicles.empty() &&
                                      level.vehicles[0].length == target_.carOutLength);
    return carOut && static_cast<int>(level.vehicles.size()) == target_.vehicles &&
           static_cast<int>(level.barriers.size()) == target_.barriers &&
           static_cast<int>(level.pedestrians.size()) == target_.pedestrians;
  }

  static int coreSize(const GridLevel& level) {
    Board board(level);
    LotState s = board.start();
    board.clearLeavers(s);
    return board.present(s);
  }

  // Whether the pieces `next` has beyond `before` keep off the core's
  // cells (a loop is laid by its own rules, not by placement_).
  bool clearOfCore(const GridLevel& next, const GridLevel& before) const {
    auto inBox = [&](Cell c) {
      return std::find(coreCells_.begin(), coreCells_.end(), c) != coreCells_.end();
    };
    for (std::size_t i = before.vehicles.size(); i < next.vehicles.size(); ++i)
      for (Cell c : VehicleCells(next.vehicles[i]))
        if (inBox(c)) return false;
    for (std::size_t i = before.barriers.size(); i < next.barriers.size(); ++i)
      if (inBox(next.barriers[i])) return false;
    return true;
  }

  GeneratorTarget target_;
  std::uint64_t seed_;
  GeneratorOptions options_;
  LevelRandom random_;
  Placement placement_;
  // Levels solved so far, the builder's pieces included.
  int iterations_ = 0;
  Candidate best_;
  // The moves of the last level measured.
  // The solution of the lot being built, and of the candidate measured last
  // (which may be turned down).
  std::vector<Move> lastMoves_;
  std::vector<Move> measuredMoves_;
  // The empty lot with the core laid in it, the core's pieces first.
  GridLevel base_;
  // The cells the core keeps for itself (embed_core.h).
  std::vector<Cell> coreCells_;
  int fixedVehicles_ = 0;
  int fixedBarriers_ = 0;
  // The core's moves beyond one per vehicle, which need no loops.
  int coreExtra_ = 0;
};

}  // namespace

std::string CheckTarget(const GeneratorTarget& t) {
  if (t.width < kMinLotSide || t.width > kMaxLotSide || t.height < kMinLotSide ||
      t.height > kMaxLotSide) {
    return "lot size " + std::to_string(t.width) + "x" + std::to_string(t.height) + " is outside " +
           std::to_string(kMinLotSide) + ".." + std::to_string(kMaxLotSide);
  }
  if (t.vehicles < 1 || t.vehicles > kMaxVehicles) {
    return "vehicle count " + std::to_string(t.vehicles) + " is outside 1.." +
           std::to_string(kMaxVehicles);
  }
  if (t.barriers < 0 || t.pedestrians < 0) return "negative barrier or pedestrian count";
  // Every vehicle that has to leave needs a move of its own.
  int least = t.carOut ? 1 : t.vehicles;
  if (t.minMoves < least) {
    return "minimum moves " + std::to_string(t.minMoves) + " is below " + std::to_string(least) +
           (t.carOut ? "" : ", one move per vehicle");
  }
  if (auto problem = checkLengths(t); !problem.empty()) return problem;
  GridLevel lot, core;
  if (auto problem = baseLot(t, lot, core); !problem.empty()) return problem;
  if (auto problem = checkStateBits(t); !problem.empty()) return problem;
  if (IsChainTarget(t)) {
    if (auto problem = CheckChainTarget(t); !problem.empty()) return problem;
  }
  return checkRoom(t);
}

Generated GenerateLevel(const GeneratorTarget& target, std::uint64_t seed,
                        const GeneratorOptions& options) {
  if (std::string problem = CheckTarget(target); !problem.empty()) {
    Generated g;
    g.problem = problem;
    return g;
  }
  if (IsChainTarget(target)) return GenerateChainLevel(target, seed, options);
  return Climb(target, seed, options).run();
}

}  // namespace level_model
