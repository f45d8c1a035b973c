#include "level_model/board.h"

#include <gtest/gtest.h>

#include "level_builders.h"

using namespace level_model;
using level_builders::Car;
using level_builders::Lot;

namespace {

MoveOutcome slideOf(const GridLevel& level, Move m) {
  Board board(level);
  return board.slide(board.start(), m);
}

TEST(Board, TravelFollowsFacingForwardsAndTheOppositeBackwards) {
  EXPECT_EQ(TravelDirection(Direction::PositiveX, Drive::Forward), Direction::PositiveX);
  EXPECT_EQ(TravelDirection(Direction::PositiveX, Drive::Backward), Direction::NegativeX);
  EXPECT_EQ(TravelDirection(Direction::NegativeZ, Drive::Forward), Direction::NegativeZ);
  EXPECT_EQ(TravelDirection(Direction::NegativeZ, Drive::Backward), Direction::PositiveZ);
}

struct SlideCase {
  const char* name;
  GridLevel level;
  Move move;
  MoveResult result;
  int position;
};

class SlideTable : public testing::TestWithParam<SlideCase> {};

TEST_P(SlideTable, DrivesUntilContactOrOut) {
  const SlideCase& c = GetParam();
  MoveOutcome out = slideOf(c.level, c.move);
  EXPECT_EQ(out.result, c.result);
  if (c.result == MoveResult::Stopped) {
    EXPECT_EQ(out.position, c.position);
  }
}

GridLevel with(GridLevel level, std::vector<Vehicle> vehicles, std::vector<Cell> barriers = {},
               std::vector<Pedestrian> pedestrians = {}, std::vector<ClosedExit> closed = {}) {
  level.vehicles = vehicles;
  level.barriers = barriers;
  level.pedestrians = pedestrians;
  level.closedExits = closed;
  return level;
}

const GridLevel kLot = Lot(7, 5);

INSTANTIATE_TEST_SUITE_P(
    Moves, SlideTable,
    testing::Values(
        // Nothing in the way: out of the lot, either way.
        SlideCase{"LeavesForwards",
                  with(kLot, {Car(2, 1, 2, "+X")}),
                  {0, Drive::Forward},
                  MoveResult::Left,
                  0},
        SlideCase{"LeavesBackwards",
                  with(kLot, {Car(2, 1, 2, "+X")}),
                  {0, Drive::Backward},
                  MoveResult::Left,
                  0},
        // Stops on the cells next to a vehicle across its lane.
        SlideCase{"StopsShortOfAVehicle",
                  with(kLot, {Car(0, 1, 2, "+X"), Car(5, 0, 3, "+Z")}),
                  {0, Drive::Forward},
                  MoveResult::Stopped,
                  3},
        // A -Z vehicle driving backwards goes up the lot.
        SlideCase{"BackwardsOnMinusZ",
                  with(kLot, {Car(3, 0, 2, "-Z"), Car(1, 4, 3, "+X")}),
                  {0, Drive::Backward},
                  MoveResult::Stopped,
                  2},
        SlideCase{"StopsShortOfABarrier",
                  with(kLot, {Car(0, 1, 2, "+X")}, {{6, 1}}),
                  {0, Drive::Forward},
                  MoveResult::Stopped,
                  4},
        // Already touching: the move changes nothing.
        SlideCase{"BlockedWhenTouching",
                  with(kLot, {Car(0, 1, 2, "+X")}, {{2, 1}}),
                  {0, Drive::Forward},
                  MoveResult::Blocked,
                  0},
        // A closed exit stops it on the last cells of the lane.
        SlideCase{"ClosedExitStopsAtTheEdge",
                  with(kLot, {Car(1, 1, 2, "-Z")}, {}, {}, {{Direction::PositiveZ, 1}}),
                  {0, Drive::Backward},
                  MoveResult::Stopped,
                  3},
        // A pedestrian route ahead forbids the move, even with open space before it.
        SlideCase{"RouteAheadForbids",
                  with(kLot, {Car(0, 2, 2, "+X")}, {}, {Pedestrian{{{4, 0}, {4, 2}}}}),
                  {0, Drive::Forward},
                  MoveResult::Forbidden,
                  0},
        // An obstacle before the route: the vehicle stops and never reaches it.
        SlideCase{"ObstacleBeforeRouteIsFine",
                  with(kLot, {Car(0, 2, 2, "+X")}, {{3, 2}}, {Pedestrian{{{5, 2}, {5, 4}}}}),
                  {0, Drive::Forward},
                  MoveResult::Stopped,
                  1}),
    [](const testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });

// A route up column 4: a timed player may cross it along a row, never
// drive along it, and may stop on it.
TEST(Board, TimedCrossingOpensRoutesAtRightAnglesOnly) {
  const Pedestrian walker{{{4, 0}, {4, 2}}};
  struct Case {
    Vehicle vehicle;
    Drive drive;
    MoveResult strict;
    MoveResult timed;
  };
  const Case cases[] = {
      {Car(0, 2, 2, "+X"), Drive::Forward, MoveResult::Forbidden, MoveResult::Left},
      {Car(4, 3, 2, "-Z"), Drive::Forward, MoveResult::Forbidden, MoveResult::Forbidden},
      {Car(5, 1, 2, "-X"), Drive::Forward, MoveResult::Forbidden, MoveResult::Stopped},
  };
  for (const Case& c : cases) {
    GridLevel level = with(kLot, {c.vehicle}, {}, {walker});
    // A vehicle across row 1 at column 3 stops it on the route.
    if (c.timed == MoveResult::Stopped) level.vehicles.push_back(Car(3, 0, 2, "+Z"));
    for (PedestrianRule rule : {PedestrianRule::RouteIsWall, PedestrianRule::TimedCrossing}) {
      Board board(level, rule);
      const MoveOutcome out = board.slide(board.start(), {0, c.drive});
      EXPECT_EQ(out.result, rule == PedestrianRule::RouteIsWall ? c.strict : c.timed)
          << DirectionName(c.vehicle.facing);
    }
  }
}

// A route of one point is a walker standing still: closed along both axes.
TEST(Board, AStandingWalkerClosesBothWays) {
  GridLevel level = with(kLot, {Car(0, 2, 2, "+X")}, {}, {Pedestrian{{{4, 2}}}});
  Board board(level, PedestrianRule::TimedCrossing);
  EXPECT_EQ(board.slide(board.start(), {0, Drive::Forward}).result, MoveResult::Forbidden);
}

TEST(Board, AVehicleThatLeftCannotMove) {
  GridLevel level = with(kLot, {Car(0, 0, 2, "+X")});
  Board board(level);
  LotState s = board.apply(board.start(), {0, Drive::Forward},
                           board.slide(board.start(), {0, Drive::Forward}));
  EXPECT_EQ(s.positions[0], LotState::kGone);
  EXPECT_EQ(board.slide(s, {0, Drive::Backward}).result, MoveResult::Gone);
  EXPECT_TRUE(board.isWon(s));
}

TEST(Board, ClearLeaversLeavesOnlyTheCoreThatBlocksItself) {
  GridLevel level = level_builders::LoopLevel();
  // One vehicle that can leave at once, and one freed by it.
  level.vehicles.push_back(Car(2, 5, 2, "+X"));
  level.vehicles.push_back(Car(2, 3, 2, "+Z"));
  Board board(level);
  LotState s = board.start();
  std::vector<Move> moves;
  board.clearLeavers(s, &moves);
  EXPECT_EQ(board.present(s), 4);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].vehicle, 4);
  EXPECT_EQ(moves[1].vehicle, 5);
}

TEST(Board, WalledInWhenFixedObstaclesCloseBothWays) {
  GridLevel level = with(kLot, {Car(2, 1, 2, "+X"), Car(2, 3, 2, "+X")}, {{0, 1}},
                         {Pedestrian{{{5, 0}, {5, 2}}}}, {{Direction::PositiveX, 3}});
  Board board(level);
  // Barrier on one side, route on the other.
  EXPECT_TRUE(board.walledIn(board.start(), 0));
  // Closed on one side only.
  EXPECT_FALSE(board.walledIn(board.start(), 1));
}

TEST(Board, BlockersOnWayCountVehiclesAndSeeWalls) {
  GridLevel level = with(kLot, {Car(0, 2, 2, "+X"), Car(3, 1, 2, "+Z"), Car(5, 2, 2, "+Z")}, {});
  Board board(level);
  EXPECT_EQ(board.blockersOnWay(board.start(), 0, Direction::PositiveX), 2);
  EXPECT_EQ(board.blockersOnWay(board.start(), 0, Direction::NegativeX), 0);
  level.closedExits = {{Direction::NegativeX, 2}};
  Board closed(level);
  EXPECT_EQ(closed.blockersOnWay(closed.start(), 0, Direction::NegativeX), -1);
}

}  // namespace
