/*
 * Checks the graph of positions of a lot against independent answers: predecessors against the
 * moves played forwards, distances against the solver, and the summary figures against small lots
 * whose numbers are known. The random lots and the Placement draw from one shared LevelRandom, so
 * each draw shifts the lots that come after it. Lots without vehicles or refused by CheckLevel are
 * skipped, and each random test therefore ends by asking for a minimum number of comparisons.
 */
#include "level_model/state_space.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "level_builders.h"
#include "level_model/level_random.h"
#include "level_model/placement.h"
#include "level_model/solver.h"

using namespace level_model;
using level_builders::Car;
using level_builders::Lot;

namespace {

// Random small lots of every kind, as the solver's own cross-check draws them.
GridLevel randomLot(LevelRandom& random, Placement& placement) {
  GridLevel level =
      Lot(3 + static_cast<int>(random.below(3)), 3 + static_cast<int>(random.below(3)));
  for (int i = 0, n = static_cast<int>(random.below(3)); i < n; ++i) placement.addBarrier(level);
  for (int i = 0, n = 2 + static_cast<int>(random.below(4)); i < n; ++i) {
    // placeVehicle fills a slot that must already be in the list, so an empty one is appended
    // first and taken off again when no place is found. A lot meant to get two to five vehicles
    // can end up with fewer, or with none.
    level.vehicles.emplace_back();
    if (!placement.placeVehicle(level, static_cast<int>(level.vehicles.size()) - 1))
      level.vehicles.pop_back();
  }
  if (random.chance(1, 3)) level.closedExits.push_back({kAllDirections[random.below(4)], 0});
  // The chance is drawn before the list is tested, so a lot without vehicles uses up the same
  // draw. Index 0 needs at least one vehicle.
  if (random.chance(1, 4) && !level.vehicles.empty()) level.carOutVehicle = 0;
  if (random.chance(1, 3)) {
    level.pedestrians.emplace_back();
    if (!placement.placePedestrian(level, 0)) level.pedestrians.pop_back();
  }
  return level;
}

// The moves run backwards are exactly the moves: every state a move leads
// from is a predecessor of where it leads, and every predecessor leads there.
TEST(Predecessors, AreTheMovesRunBackwardsUnderBothRules) {
  LevelRandom random(77);
  Placement placement(random, {1, 2, 3});
  int checked = 0;
  for (int t = 0; t < 400; ++t) {
    const GridLevel level = randomLot(random, placement);
    if (level.vehicles.empty() || !CheckLevel(level).empty()) continue;
    // The rule decides which moves exist, so the board and the space must be given the same one.
    for (PedestrianRule rule : {PedestrianRule::RouteIsWall, PedestrianRule::TimedCrossing}) {
      const Board board(level, rule);
      const StateSpace space(level, {100'000, rule});
      for (std::size_t i = 0; i < space.size(); ++i) {
        const LotState s = space.state(i);
        for (const Move& m : board.usefulMoves(s)) {
          const LotState next = board.apply(s, m, board.slide(s, m));
          std::vector<Predecessor> before;
          board.predecessors(next, before);
          // A move changes one vehicle's position, so the state before it is named by that vehicle
          // and where it stood.
          EXPECT_NE(std::find_if(before.begin(), before.end(),
                                 [&](const Predecessor& p) {
                                   return p.vehicle == m.vehicle &&
                                          p.position == s.positions[m.vehicle];
                                 }),
                    before.end());
          for (const Predecessor& p : before) {
            // Rebuilds the earlier state by putting only the one vehicle back.
            LotState from = next;
            from.positions[p.vehicle] = static_cast<std::int8_t>(p.position);
            // A predecessor does not say which way the vehicle was driven, so both are tried, and
            // one that ends in next is enough.
            bool leads = false;
            for (Drive d : {Drive::Forward, Drive::Backward}) {
              const MoveOutcome out = board.slide(from, {p.vehicle, d});
              leads = leads || board.apply(from, {p.vehicle, d}, out) == next;
            }
            EXPECT_TRUE(leads) << "vehicle " << p.vehicle << " from " << p.position;
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 5000);
}

// Each position's distance is the minimum the solver finds from there.
TEST(StateSpace, DistancesAreTheSolversMinimaFromEveryPosition) {
  LevelRandom random(5);
  Placement placement(random, {2, 2, 3});
  int compared = 0;
  for (int t = 0; t < 150; ++t) {
    const GridLevel level = randomLot(random, placement);
    if (level.vehicles.empty() || !CheckLevel(level).empty()) continue;
    const StateSpace space(level);
    ASSERT_TRUE(space.complete());
    // Each position costs a solve of its own, so one in three is compared.
    for (std::size_t i = 0; i < space.size(); i += 3) {
      const LotState s = space.state(i);
      const GridLevel from = LevelAt(level, s);
      const Solution solved = Solve(from);
      // The solver reports a won start as a status of its own, which counts as distance 0 here. A
      // status other than these two counts as no win.
      const int expected = solved.status == SolveStatus::Solved       ? solved.minMoves
                           : solved.status == SolveStatus::AlreadyWon ? 0
                                                                      : StateSpace::kNoWin;
      // A car-out level whose car-out vehicle has gone is won.
      if (level.carOutVehicle >= 0 && s.positions[level.carOutVehicle] == LotState::kGone) {
        // LevelAt leaves out vehicles that have gone, so the level built from this position no
        // longer holds its car-out vehicle and the solver's answer for it is not used.
        EXPECT_EQ(space.distance(i), 0);
        continue;
      }
      EXPECT_EQ(space.distance(i), expected) << t << " position " << i;
      // Repositioning moves are part of the moves to a win. The loop below needs 5 moves: four
      // departures and 1 slide.
      EXPECT_LE(space.repositioning(i), space.distance(i));
      ++compared;
    }
  }
  EXPECT_GT(compared, 500);
}

// The three distances are -1 when no reachable position wins. deadEnds asks only whether there are
// dead ends, not how many.
struct FiguresCase {
  const char* name;
  GridLevel level;
  int start;
  int repositioning;
  int worst;
  bool deadEnds;
};

class Figures : public testing::TestWithParam<FiguresCase> {};

TEST_P(Figures, OfAKnownLevel) {
  const FiguresCase& c = GetParam();
  const SpaceFigures f = MapStateSpace(c.level);
  ASSERT_TRUE(f.complete);
  EXPECT_EQ(f.startDistance, c.start);
  EXPECT_EQ(f.startRepositioning, c.repositioning);
  EXPECT_EQ(f.worstDistance, c.worst);
  EXPECT_EQ(f.deadEnds > 0, c.deadEnds);
}

// Four vehicles that leave in an order, where driving v0 the wrong way puts
// it across v1's way: one move more than from the start.
GridLevel wrongWayCosts() {
  GridLevel level = Lot(5, 5);
  level.vehicles = {Car(0, 1, 2, "-X"), Car(3, 3, 2, "-Z"), Car(1, 4, 2, "-X"), Car(0, 2, 2, "+Z")};
  // The barrier at (4, 1) stops v0 on cells 2 and 3 when it backs up. Column 3 is v1's only way
  // out, as its other exit is closed, so v0 must then leave first and the 4 moves become 5. With
  // row 4 closed at -X, v2 has to wait until v1 is out of its way.
  level.barriers = {{4, 1}, {0, 0}};
  level.closedExits = {{Direction::NegativeX, 4}, {Direction::PositiveZ, 3}};
  return level;
}

GridLevel carOutLoop() {
  GridLevel level = level_builders::LoopLevel();
  // Only vehicle 3 has to leave, after one slide of vehicle 0: 2 moves, 1 of them repositioning.
  level.carOutVehicle = 3;
  return level;
}

GridLevel walledIn() {
  GridLevel level = Lot(4, 3);
  // The first vehicle fills the two cells between the barriers and cannot move, while the second
  // can drive out. The space so has more than one position, and none of them wins.
  level.vehicles = {Car(1, 1, 2, "+X"), Car(0, 0, 2, "+X")};
  level.barriers = {{0, 1}, {3, 1}};
  return level;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Figures,
    testing::Values(FiguresCase{"WrongWayCosts", wrongWayCosts(), 4, 0, 5, false},
                    // The loop needs its one slide whichever way it is won.
                    FiguresCase{"Loop", level_builders::LoopLevel(), 5, 1, 5, false},
                    FiguresCase{"CarOutLoop", carOutLoop(), 2, 1, 2, false},
                    // Nothing reachable wins.
                    FiguresCase{"WalledIn", walledIn(), -1, -1, -1, true}),
    [](const testing::TestParamInfo<FiguresCase>& info) { return std::string(info.param.name); });

TEST(StateSpace, StopsAtItsBoundAndGivesNoFiguresThen) {
  // A cut-off space could miss the shortest way or the win itself, so no distance is given. The -1
  // here looks the same as that of a lot that cannot be won, so complete has to be read first.
  const SpaceFigures f = MapStateSpace(wrongWayCosts(), {10});
  EXPECT_FALSE(f.complete);
  EXPECT_EQ(f.states, 10u);
  EXPECT_EQ(f.startDistance, -1);
  EXPECT_EQ(f.deadEnds, 0u);
}

TEST(LevelAt, MovesTheVehiclesAndDropsThoseGone) {
  GridLevel level = carOutLoop();
  LotState s;
  // Vehicle 2 is gone, so vehicle 3 moves up to index 2 and carOutVehicle has to follow it from 3
  // to 2.
  s.positions = {2, 2, LotState::kGone, 0};
  const GridLevel at = LevelAt(level, s);
  ASSERT_EQ(at.vehicles.size(), 3u);
  EXPECT_EQ(at.vehicles[0].cell, (Cell{2, 2}));
  EXPECT_EQ(at.vehicles[2], level.vehicles[3]);
  EXPECT_EQ(at.carOutVehicle, 2);
  EXPECT_EQ(at.barriers, level.barriers);
}

}  // namespace
