#include "level_model/solver.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>

#include "level_builders.h"
#include "level_model/core_text.h"
#include "level_model/generator.h"
#include "level_model/level_random.h"
#include "level_model/placement.h"

using namespace level_model;
using level_builders::Car;
using level_builders::Lot;

namespace {

struct Known {
  const char* name;
  GridLevel level;
  int minMoves;
};

GridLevel make(int w, int h, std::vector<Vehicle> vehicles, std::vector<Cell> barriers = {},
               std::vector<Pedestrian> pedestrians = {}, std::vector<ClosedExit> closed = {},
               int carOut = -1) {
  GridLevel level = Lot(w, h);
  level.vehicles = vehicles;
  level.barriers = barriers;
  level.pedestrians = pedestrians;
  level.closedExits = closed;
  level.carOutVehicle = carOut;
  return level;
}

class KnownMinimum : public testing::TestWithParam<Known> {};

// The solution found is as short as the known minimum and wins when played.
TEST_P(KnownMinimum, SolvesInTheKnownNumberOfMoves) {
  const Known& k = GetParam();
  Solution s = Solve(k.level);
  ASSERT_EQ(s.status, SolveStatus::Solved) << s.problem;
  EXPECT_EQ(s.minMoves, k.minMoves);
  ASSERT_EQ(static_cast<int>(s.moves.size()), k.minMoves);
  Replay r = ReplayMoves(k.level, s.moves);
  EXPECT_TRUE(r.won) << r.problem;
  EXPECT_TRUE(r.problem.empty()) << r.problem;
  EXPECT_GE(s.statesExplored, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, KnownMinimum,
    testing::Values(
        Known{"OneFreeVehicle", make(4, 4, {Car(1, 1, 2, "+X")}), 1},
        // Three vehicles, each free in some order: one move each.
        Known{"TutorialLike",
              make(6, 8, {Car(0, 1, 2, "+X"), Car(3, 3, 2, "+Z"), Car(1, 6, 3, "-X")}), 3},
        // A vehicle whose both ways are crossed by vehicles that can leave.
        Known{"OrderMatters",
              make(6, 6, {Car(2, 2, 2, "+X"), Car(4, 1, 2, "+Z"), Car(1, 2, 3, "-Z")}), 3},
        // The ring of four that needs one slide first.
        Known{"LoopNeedsASlide", level_builders::LoopLevel(), 5},
        // A barrier behind: the blocker in front has to go first.
        Known{"BarrierOnOneSide",
              make(6, 4, {Car(1, 1, 2, "+X"), Car(4, 0, 2, "+Z"), Car(4, 2, 2, "+X")}, {{0, 1}}),
              3},
        // Car-out: only the car-out vehicle must leave; its blocker goes first.
        Known{"CarOutWithOneBlocker",
              make(6, 6, {Car(1, 2, 2, "+X"), Car(4, 1, 3, "+Z"), Car(0, 5, 2, "+X")}, {{0, 2}}, {},
                   {}, 0),
              2},
        // A pedestrian route on one way: the vehicle leaves by the other.
        Known{"RouteClosesOneWay",
              make(6, 6, {Car(2, 3, 2, "+X"), Car(0, 2, 2, "+Z")}, {},
                   {Pedestrian{{{5, 2}, {5, 4}}}}),
              2}),
    [](const testing::TestParamInfo<Known>& info) { return std::string(info.param.name); });

TEST(Solver, AnEmptyLotIsAlreadyWonAndRejected) {
  GridLevel level = make(5, 5, {});
  EXPECT_EQ(Solve(level).status, SolveStatus::AlreadyWon);
  Verdict v = ValidateLevel(level);
  EXPECT_FALSE(v.accepted);
  EXPECT_EQ(v.reason, "the start is already won");
}

struct Dead {
  const char* name;
  GridLevel level;
};

class Unsolvable : public testing::TestWithParam<Dead> {};

TEST_P(Unsolvable, IsFoundAndRejected) {
  Verdict v = ValidateLevel(GetParam().level);
  EXPECT_EQ(v.solution.status, SolveStatus::Unsolvable);
  EXPECT_FALSE(v.accepted);
  EXPECT_EQ(v.reason, "unsolvable");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Unsolvable,
    testing::Values(
        Dead{"BarriersOnBothSides", make(6, 4, {Car(2, 1, 2, "+X")}, {{0, 1}, {5, 1}})},
        Dead{"RoutesOnBothSides", make(6, 4, {Car(2, 1, 2, "+X")}, {},
                                       {Pedestrian{{{0, 0}, {0, 2}}}, Pedestrian{{{5, 1}}}})},
        Dead{"ClosedAndBarrier",
             make(6, 4, {Car(2, 1, 2, "+X")}, {{5, 1}}, {}, {{Direction::NegativeX, 1}})},
        // Two vehicles in one lane between barriers: room to move, never out.
        Dead{"StuckInALane",
             make(8, 3, {Car(1, 1, 2, "+X"), Car(5, 1, 2, "-X")}, {{0, 1}, {7, 1}})},
        // The car-out vehicle is walled in even though the others could leave.
        Dead{"CarOutWalledIn",
             make(6, 4, {Car(2, 1, 2, "+X"), Car(0, 3, 2, "+X")}, {{0, 1}, {5, 1}}, {}, {}, 0)},
        // Nothing walls any vehicle in, yet four block each other in a ring
        // and the room two of them have to slide frees nobody.
        Dead{"Jam",
             make(5, 4,
                  {Car(0, 1, 2, "+X"), Car(3, 0, 2, "+Z"), Car(3, 2, 2, "+X"), Car(1, 2, 2, "+Z")},
                  {}, {},
                  {{Direction::NegativeX, 1},
                   {Direction::NegativeZ, 3},
                   {Direction::PositiveX, 2},
                   {Direction::PositiveZ, 1}})}),
    [](const testing::TestParamInfo<Dead>& info) { return std::string(info.param.name); });

TEST(Solver, MalformedLevelsAreRejectedWithTheProblem) {
  GridLevel overlap = make(5, 5, {Car(0, 0, 2, "+X"), Car(1, 0, 2, "+Z")});
  Verdict v = ValidateLevel(overlap);
  EXPECT_EQ(v.solution.status, SolveStatus::Malformed);
  EXPECT_NE(v.reason.find("overlaps"), std::string::npos) << v.reason;
  GridLevel onRoute = make(5, 5, {Car(0, 0, 2, "+X")}, {}, {Pedestrian{{{1, 0}, {1, 2}}}});
  EXPECT_EQ(Solve(onRoute).status, SolveStatus::Malformed);
}

TEST(Solver, BossBudgetBelowTheMinimumIsRejected) {
  GridLevel level = level_builders::LoopLevel();
  level.isBossLevel = true;
  level.totalMoves = 4;
  Verdict low = ValidateLevel(level);
  EXPECT_FALSE(low.accepted);
  EXPECT_NE(low.reason.find("below the minimum 5"), std::string::npos) << low.reason;
  level.totalMoves = 5;
  EXPECT_TRUE(ValidateLevel(level).accepted);
}

TEST(Solver, GivesUpAtItsBounds) {
  GridLevel level = level_builders::LoopLevel();
  Solution fewMoves = Solve(level, {4'000'000, 4});
  EXPECT_EQ(fewMoves.status, SolveStatus::GaveUp);
  EXPECT_EQ(fewMoves.minMoves, -1);
  EXPECT_EQ(Solve(level, {4'000'000, 5}).minMoves, 5);
  // Vehicles that drive out one after another are cleared from the start
  // at once, and their moves are still held to the bound.
  GridLevel free;
  free.width = 4;
  free.height = 4;
  free.vehicles = {{{0, 0}, 2, Direction::PositiveX}, {{0, 2}, 2, Direction::PositiveX}};
  EXPECT_EQ(Solve(free, {4'000'000, 1}).status, SolveStatus::GaveUp);
  EXPECT_EQ(Solve(free, {4'000'000, 2}).minMoves, 2);
  // A lot whose slides take some searching.
  GeneratorTarget t;
  t.width = 7;
  t.height = 10;
  t.vehicles = 12;
  t.minMoves = 14;
  t.barriers = 8;
  Generated g = GenerateLevel(t, 1);
  ASSERT_TRUE(g.ok) << g.problem;
  Solution full = Solve(g.level);
  ASSERT_GT(full.statesExplored, 20u);
  Solution fewStates = Solve(g.level, {10, 0});
  EXPECT_EQ(fewStates.status, SolveStatus::GaveUp);
  EXPECT_NE(fewStates.problem.find("more than 10 states"), std::string::npos);
}

TEST(Replay, ReportsTheFirstRefusedMove) {
  GridLevel level = level_builders::LoopLevel();
  // Vehicle 3 cannot leave before vehicle 0 has slid.
  Replay r = ReplayMoves(level, {{3, Drive::Forward}});
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.played, 0);
  EXPECT_EQ(r.problem, "move 1: blocked");
  Replay extra =
      ReplayMoves(make(4, 4, {Car(0, 0, 2, "+X")}), {{0, Drive::Forward}, {0, Drive::Forward}});
  EXPECT_TRUE(extra.won);
  EXPECT_EQ(extra.problem, "won after 1 moves, 1 more given");
}

// A plain breadth-first search over every state, as the reference.
int plainMinimum(const GridLevel& level) {
  Board board(level);
  std::map<std::array<std::int8_t, kMaxVehicles>, int> seen;
  std::queue<LotState> open;
  LotState start = board.start();
  if (board.isWon(start)) return 0;
  seen[start.positions] = 0;
  open.push(start);
  while (!open.empty()) {
    LotState s = open.front();
    open.pop();
    int depth = seen[s.positions];
    for (const Move& m : board.usefulMoves(s)) {
      LotState next = board.apply(s, m, board.slide(s, m));
      if (!seen.emplace(next.positions, depth + 1).second) continue;
      if (board.isWon(next)) return depth + 1;
      open.push(next);
    }
  }
  return -1;
}

// Random small lots of every kind: the layered search agrees with the plain
// one on every minimum, and every solution it gives wins in that many moves.
TEST(Solver, AgreesWithAPlainBreadthFirstSearch) {
  LevelRandom random(2024);
  Placement placement(random, {1, 2, 2, 3});
  int compared = 0;
  for (int t = 0; t < 3000; ++t) {
    GridLevel level =
        Lot(3 + static_cast<int>(random.below(4)), 3 + static_cast<int>(random.below(4)));
    for (int i = 0, n = static_cast<int>(random.below(4)); i < n; ++i) placement.addBarrier(level);
    for (int i = 0, n = 2 + static_cast<int>(random.below(6)); i < n; ++i) {
      level.vehicles.emplace_back();
      if (!placement.placeVehicle(level, static_cast<int>(level.vehicles.size()) - 1))
        level.vehicles.pop_back();
    }
    if (level.vehicles.empty()) continue;
    if (random.chance(1, 3)) level.closedExits.push_back({kAllDirections[random.below(4)], 0});
    if (random.chance(1, 4))
      level.carOutVehicle =
          static_cast<int>(random.below(static_cast<std::uint32_t>(level.vehicles.size())));
    if (random.chance(1, 4)) {
      level.pedestrians.emplace_back();
      if (!placement.placePedestrian(level, 0)) level.pedestrians.pop_back();
    }
    ASSERT_EQ(CheckLevel(level), "");
    int expected = plainMinimum(level);
    Solution s = Solve(level);
    SCOPED_TRACE(t);
    if (expected < 0) {
      EXPECT_EQ(s.status, SolveStatus::Unsolvable);
      continue;
    }
    ASSERT_EQ(s.status, SolveStatus::Solved);
    EXPECT_EQ(s.minMoves, expected);
    Replay r = ReplayMoves(level, s.moves);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.played, expected);
    ++compared;
  }
  EXPECT_GT(compared, 1000);
}

// The same on generated lots with loops, where slides beyond one move per
// vehicle are needed and the layers of the search matter.
TEST(Solver, AgreesWithAPlainBreadthFirstSearchOnLoops) {
  GeneratorTarget target;
  target.width = 6;
  target.height = 6;
  target.vehicles = 6;
  target.minMoves = 7;
  target.barriers = 4;
  int compared = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    Generated g = GenerateLevel(target, seed);
    if (!g.ok) continue;
    SCOPED_TRACE(seed);
    EXPECT_EQ(plainMinimum(g.level), 7);
    EXPECT_EQ(Solve(g.level).minMoves, 7);
    ++compared;
  }
  EXPECT_GE(compared, 8);
}

// A walled lot whose car-out vehicle (d, on the third row) needs vehicles
// driven onto its way before its way clears: such a move raises the
// search's bound by two, and the state it reaches must wait for its layer
// instead of being lost (the search then called the level unsolvable).
TEST(Solver, CarOutWaysThatFillBeforeTheyEmptyAgreeWithAPlainSearch) {
  GridLevel core;
  std::string error;
  ASSERT_TRUE(ParseCoreText({"+###.##+", "...FIiH#", "#..fbBh.", "...fAdD#", "#ggGaCc.", "....aeE#",
                             ".......#", "+#..##.+"},
                            core, error))
      << error;
  for (int carOut : {1, 3, 4}) {
    SCOPED_TRACE(carOut);
    GridLevel level = core;
    level.carOutVehicle = carOut;
    const int expected = plainMinimum(level);
    ASSERT_GT(expected, 0);
    const Solution s = Solve(level);
    ASSERT_EQ(s.status, SolveStatus::Solved);
    EXPECT_EQ(s.minMoves, expected);
    EXPECT_TRUE(ReplayMoves(level, s.moves).won);
  }
}

}  // namespace
