#include "level_model/hint.h"

#include <gtest/gtest.h>

#include "level_builders.h"
#include "level_model/board.h"

namespace {

using namespace level_model;
using level_builders::Car;
using level_builders::Lot;
using Kind = HintAnswer::Kind;

// Plays the hints from the start to the end; the number of moves made.
int playHints(HintSearch& hints, LotState s, int limit = 50) {
  Board board(hints.level(), PedestrianRule::TimedCrossing);
  int moves = 0;
  for (HintAnswer a = hints.next(s); a.kind == Kind::Move && moves < limit; a = hints.next(s)) {
    s = board.apply(s, a.move, board.slide(s, a.move));
    ++moves;
  }
  return board.isWon(s) ? moves : -1;
}

TEST(Hint, FollowingTheHintsWinsInTheMinimumWithOneSearch) {
  const GridLevel level = level_builders::LoopLevel();
  HintSearch hints(level);
  const Board board(level);
  const HintAnswer first = hints.next(board.start());
  ASSERT_EQ(first.kind, Kind::Move);
  EXPECT_EQ(first.remaining, Solve(level).minMoves);
  EXPECT_FALSE(hints.lastFromKeptWay());
  // Every later position lies on the way found first.
  LotState s = board.apply(board.start(), first.move, board.slide(board.start(), first.move));
  EXPECT_EQ(hints.next(s).remaining, first.remaining - 1);
  EXPECT_TRUE(hints.lastFromKeptWay());
  EXPECT_EQ(playHints(hints, board.start()), first.remaining);
}

// From a position off the way found before, the hint searches again.
TEST(Hint, AnswersAnyPositionAfterMovesOfItsOwn) {
  const GridLevel level = level_builders::LoopLevel();
  HintSearch hints(level);
  const Board board(level);
  hints.next(board.start());
  for (const Move& m : board.usefulMoves(board.start())) {
    const LotState s = board.apply(board.start(), m, board.slide(board.start(), m));
    SolveOptions from;
    from.from = &s;
    const int minimum = Solve(level, from).minMoves;
    EXPECT_EQ(hints.next(s).remaining, minimum);
    EXPECT_EQ(playHints(hints, s), minimum);
  }
}

TEST(Hint, SaysWhenThereIsNothingOrNoWayLeft) {
  GridLevel level = Lot(6, 6);
  level.vehicles = {Car(2, 2, 2, "+X"), Car(0, 0, 2, "+X")};
  HintSearch open(level);
  LotState won;
  won.positions[0] = won.positions[1] = LotState::kGone;
  EXPECT_EQ(open.next(won).kind, Kind::Won);
  EXPECT_EQ(open.next(won).remaining, 0);
  // Barriers on both sides of vehicle 0's lane: it can never leave.
  level.barriers = {{1, 2}, {4, 2}};
  HintSearch walled(level);
  EXPECT_EQ(walled.next(Board(level).start()).kind, Kind::NoWay);
}

// Vehicle 0 can leave backwards, or forwards across a route up column 4:
// both take one move, and the hint gives the one that needs no waiting.
TEST(Hint, PrefersAWayAsShortThatCrossesNoRoute) {
  GridLevel level = Lot(6, 6);
  level.vehicles = {Car(1, 2, 2, "+X")};
  level.pedestrians = {Pedestrian{{{4, 0}, {4, 3}}}};
  HintSearch hints(level);
  const HintAnswer a = hints.next(Board(level).start());
  ASSERT_EQ(a.kind, Kind::Move);
  EXPECT_EQ(a.move.drive, Drive::Backward);
  EXPECT_TRUE(a.crossing.empty());
}

// With its own exit closed, vehicle 0 leaves only across the route: the
// hint gives that move and names the route cell to wait for.
TEST(Hint, NamesTheRouteCellsAMoveMustWaitFor) {
  GridLevel level = Lot(6, 6);
  level.vehicles = {Car(0, 2, 2, "+X")};
  level.pedestrians = {Pedestrian{{{4, 0}, {4, 3}}}};
  level.closedExits = {{Direction::NegativeX, 2}};
  ASSERT_EQ(Solve(level).status, SolveStatus::Unsolvable);
  HintSearch hints(level);
  const HintAnswer a = hints.next(Board(level).start());
  ASSERT_EQ(a.kind, Kind::Move);
  EXPECT_EQ(a.move.drive, Drive::Forward);
  EXPECT_EQ(a.remaining, 1);
  EXPECT_EQ(a.crossing, (std::vector<Cell>{{4, 2}}));
}

TEST(Hint, RouteCellsDrivenStopWhereTheVehicleStops) {
  GridLevel level = Lot(8, 6);
  level.vehicles = {Car(0, 2, 2, "+X"), Car(5, 1, 2, "+Z")};
  level.pedestrians = {Pedestrian{{{3, 0}, {3, 1}}}, Pedestrian{{{4, 2}, {4, 4}}}};
  const LotState start = Board(level).start();
  // Forwards it crosses column 4's route and stops against vehicle 1 at column 5.
  EXPECT_EQ(RouteCellsDriven(level, start, {0, Drive::Forward}), (std::vector<Cell>{{4, 2}}));
  // Backwards it is at the edge and leaves at once: no route on the way.
  EXPECT_TRUE(RouteCellsDriven(level, start, {0, Drive::Backward}).empty());
}

}  // namespace
