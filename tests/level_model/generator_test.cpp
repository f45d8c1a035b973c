#include "level_model/generator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "level_model/core_text.h"
#include "level_model/embed_core.h"
#include "level_model/level_json.h"
#include "level_model/level_random.h"

using namespace level_model;

namespace {

GeneratorTarget target(int w, int h, int vehicles, int moves, int barriers = 0, int pedestrians = 0,
                       bool carOut = false) {
  GeneratorTarget t;
  t.width = w;
  t.height = h;
  t.vehicles = vehicles;
  t.minMoves = moves;
  t.barriers = barriers;
  t.pedestrians = pedestrians;
  t.carOut = carOut;
  return t;
}

TEST(LevelRandom, SameSeedSameSequenceAndValuesInRange) {
  LevelRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    std::uint64_t x = a.next();
    EXPECT_EQ(x, b.next());
    differs = differs || x != c.next();
  }
  EXPECT_TRUE(differs);
  // Every value of a small range turns up, none outside it.
  int seen[7] = {};
  for (int i = 0; i < 7000; ++i) {
    std::uint32_t v = a.below(7);
    ASSERT_LT(v, 7u);
    ++seen[v];
  }
  for (int n : seen) EXPECT_GT(n, 800);
  EXPECT_EQ(a.below(0), 0u);
}

TEST(Generator, SameSeedGivesTheSameLevelAndAnotherSeedAnother) {
  GeneratorTarget t = target(6, 8, 9, 10, 4, 1);
  Generated first = GenerateLevel(t, 7);
  Generated again = GenerateLevel(t, 7);
  Generated other = GenerateLevel(t, 8);
  ASSERT_TRUE(first.ok) << first.problem;
  ASSERT_TRUE(other.ok) << other.problem;
  EXPECT_EQ(LevelToJson(first.level), LevelToJson(again.level));
  EXPECT_NE(LevelToJson(first.level), LevelToJson(other.level));
  ASSERT_TRUE(first.level.generatedFrom.has_value());
  EXPECT_EQ(first.level.generatedFrom->seed, 7u);
  EXPECT_EQ(first.level.generatedFrom->target, t);
}

// A car-out lot grows blockers along the solution of the lot built so far;
// reading the solution of a candidate turned down instead once made the
// level depend on what happened to lie in memory. Whatever else ran before,
// the same seed gives the same level.
TEST(Generator, CarOutLevelIsTheSameWhateverRanBefore) {
  GeneratorTarget t = target(8, 12, 12, 12, 6, 0, true);
  Generated first = GenerateLevel(t, 5);
  ASSERT_TRUE(first.ok) << first.problem;
  for (int i = 0; i < 3; ++i) GenerateLevel(target(7, 10, 10 + i, 8, 4, 0, true), 11 + i);
  Generated again = GenerateLevel(t, 5);
  EXPECT_EQ(LevelToJson(first.level), LevelToJson(again.level));
  EXPECT_EQ(first.iterations, again.iterations);
}

struct TargetCase {
  const char* name;
  GeneratorTarget target;
};

class MeetsTarget : public testing::TestWithParam<TargetCase> {};

// The level has exactly the asked-for pieces and minimum, and ships.
TEST_P(MeetsTarget, ExactlyAndValid) {
  const GeneratorTarget& t = GetParam().target;
  for (std::uint64_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    Generated g = GenerateLevel(t, seed);
    ASSERT_TRUE(g.ok) << g.problem;
    const GridLevel& l = g.level;
    EXPECT_EQ(l.width, t.width);
    EXPECT_EQ(l.height, t.height);
    EXPECT_EQ(static_cast<int>(l.vehicles.size()), t.vehicles);
    EXPECT_EQ(static_cast<int>(l.barriers.size()), t.barriers);
    EXPECT_EQ(static_cast<int>(l.pedestrians.size()), t.pedestrians);
    EXPECT_EQ(l.closedExits, t.closedExits);
    Verdict v = ValidateLevel(l);
    EXPECT_TRUE(v.accepted) << v.reason;
    EXPECT_EQ(v.solution.minMoves, t.minMoves);
    if (t.carOut) {
      EXPECT_EQ(l.carOutVehicle, 0);
      EXPECT_EQ(l.vehicles[0].length, t.carOutLength);
    } else {
      EXPECT_EQ(l.carOutVehicle, -1);
    }
    for (const Vehicle& v : l.vehicles) {
      EXPECT_NE(std::find(t.lengths.begin(), t.lengths.end(), v.length), t.lengths.end());
    }
  }
}

GeneratorTarget withExits(GeneratorTarget t) {
  t.closedExits = {{Direction::NegativeX, 0}, {Direction::NegativeX, 1}, {Direction::PositiveZ, 3}};
  return t;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, MeetsTarget,
    testing::Values(TargetCase{"Tutorial", target(6, 8, 3, 3)},
                    TargetCase{"OnePerVehicle", target(6, 8, 8, 8)},
                    TargetCase{"OneSlide", target(6, 8, 9, 10, 4)},
                    TargetCase{"TwoSlidesAndAPedestrian", target(7, 10, 12, 14, 8, 1)},
                    TargetCase{"ClosedExits", withExits(target(6, 8, 8, 9, 3))},
                    TargetCase{"CarOut", target(6, 8, 8, 6, 2, 0, true)},
                    TargetCase{"CarOutWithALoop", target(7, 10, 10, 9, 4, 1, true)}),
    [](const testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST(Generator, RefusesTargetsThatCannotBeMet) {
  struct Bad {
    GeneratorTarget target;
    const char* words;
  };
  GeneratorTarget longCars = target(6, 8, 4, 4);
  longCars.lengths = {9};
  const Bad bad[] = {
      {target(6, 8, 8, 7), "one move per vehicle"},
      {target(1, 8, 2, 2), "lot size"},
      {target(6, 8, 0, 1), "vehicle count"},
      {target(4, 4, 9, 9), "cells"},
      {longCars, "does not fit"},
      {target(15, 15, 20, 20), "state bits"},
  };
  for (const Bad& b : bad) {
    std::string problem = CheckTarget(b.target);
    EXPECT_NE(problem.find(b.words), std::string::npos) << problem;
    Generated g = GenerateLevel(b.target, 1);
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(g.problem, problem);
  }
}

TEST(Generator, ReportsAMissedTargetWithTheClosestLevel) {
  // Without barriers, routes or closed exits no lot needs more than one move a vehicle.
  GeneratorOptions quick;
  quick.maxIterations = 300;
  Generated g = GenerateLevel(target(6, 8, 6, 8), 1, quick);
  EXPECT_FALSE(g.ok);
  EXPECT_NE(g.problem.find("closest: 6"), std::string::npos) << g.problem;
  EXPECT_LE(g.iterations, 300 + 40);
}

// A walker paces its route, so a player may cross it at right angles while
// the walker is away: no generated level may be won that way in fewer moves
// than it states.
TEST(Generator, NoLevelIsShorterForAPlayerWhoTimesARouteCrossing) {
  const GeneratorTarget t = target(7, 10, 8, 9, 7, 1);
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    const Generated g = GenerateLevel(t, seed);
    ASSERT_TRUE(g.ok) << g.problem;
    const Solution timed =
        Solve(g.level, {SolveOptions{}.maxStates, t.minMoves - 1, PedestrianRule::TimedCrossing});
    EXPECT_EQ(timed.status, SolveStatus::GaveUp) << "won in " << timed.minMoves;
    EXPECT_LT(timed.statesExplored, SolveOptions{}.maxStates);
  }
}

// A searched core (5x5, six vehicles, one move beyond one a vehicle) laid
// in the lot's far corner: the generator builds the rest round it and
// leaves its pieces where they are.
TEST(Generator, BuildsRoundACoreWithoutMovingIt) {
  GeneratorTarget t = target(8, 10, 10, 11, 12, 1);
  t.core = {
      "+#.##.+", "#...X.#", "#F....#", ".fC.aA#", "#.c..D.", "#EeBbd.", "+.####+",
  };
  t.coreAt = {3, 5};
  ASSERT_EQ(CheckTarget(t), "");
  GridLevel core, lot;
  std::string error;
  ASSERT_TRUE(ParseCoreText(t.core, core, error)) << error;
  lot.width = t.width;
  lot.height = t.height;
  ASSERT_TRUE(EmbedCore(lot, core, t.coreAt, error)) << error;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    const Generated g = GenerateLevel(t, seed);
    ASSERT_TRUE(g.ok) << g.problem;
    EXPECT_EQ(g.solution.minMoves, t.minMoves);
    const std::vector<Vehicle> first(g.level.vehicles.begin(),
                                     g.level.vehicles.begin() + core.vehicles.size());
    EXPECT_EQ(first, lot.vehicles);
    const std::vector<Cell> walls(g.level.barriers.begin(),
                                  g.level.barriers.begin() + lot.barriers.size());
    EXPECT_EQ(walls, lot.barriers);
    const std::vector<Cell> kept = CoreCells(lot, core, t.coreAt);
    auto onCore = [&](Cell c) { return std::find(kept.begin(), kept.end(), c) != kept.end(); };
    for (std::size_t i = core.vehicles.size(); i < g.level.vehicles.size(); ++i)
      for (Cell c : VehicleCells(g.level.vehicles[i])) EXPECT_FALSE(onCore(c));
    for (std::size_t i = lot.barriers.size(); i < g.level.barriers.size(); ++i)
      EXPECT_FALSE(onCore(g.level.barriers[i]));
    for (Cell c : RouteCells(g.level.pedestrians[0])) EXPECT_FALSE(onCore(c));
  }
  // A core that does not fit, or on a car-out level, is refused up front.
  GeneratorTarget outside = t;
  outside.coreAt = {4, 5};
  EXPECT_NE(CheckTarget(outside).find("core"), std::string::npos);
  GeneratorTarget carOut = t;
  carOut.carOut = true;
  EXPECT_NE(CheckTarget(carOut).find("core"), std::string::npos);
}

}  // namespace
