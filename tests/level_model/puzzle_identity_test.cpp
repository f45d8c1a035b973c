// Filler, essences and solution transfer: a level laid elsewhere, turned,
// mirrored or padded with free vehicles is the same puzzle; another one is not.
#include "level_model/puzzle_identity.h"

#include <gtest/gtest.h>

#include "level_builders.h"
#include "level_model/state_space.h"

using namespace level_model;
using namespace level_builders;

namespace {

// Every cell moved by `shift` and turned a quarter (x, z) -> (z, -x) inside
// a lot `side` cells square: the same puzzle, seen another way.
GridLevel turnedAndShifted(const GridLevel& level, int side, Cell shift) {
  GridLevel out = Lot(side, side);
  auto turn = [&](Cell c) { return Cell{c.row + shift.col, side - 1 - c.col - shift.row}; };
  for (const Vehicle& v : level.vehicles) {
    std::vector<Cell> cells = VehicleCells(v);
    Cell low = turn(cells.front());
    for (Cell c : cells) low = std::min(low, turn(c));
    const Direction facing = v.facing == Direction::PositiveX   ? Direction::NegativeZ
                             : v.facing == Direction::NegativeX ? Direction::PositiveZ
                             : v.facing == Direction::PositiveZ ? Direction::PositiveX
                                                                : Direction::NegativeX;
    out.vehicles.push_back({low, v.length, facing});
  }
  for (Cell b : level.barriers) out.barriers.push_back(turn(b));
  return out;
}

TEST(PuzzleIdentity, FreeVehiclesThatMayLeaveFirstAreFiller) {
  GridLevel level = LoopLevel();
  const Essence plain = EssenceOf(level);
  ASSERT_EQ(plain.solution.status, SolveStatus::Solved);
  EXPECT_TRUE(plain.filler.empty());
  // Two vehicles that drive straight out, and the loop as before.
  level.width = 8;
  level.vehicles.insert(level.vehicles.begin(), Car(7, 3, 2, "+Z"));
  level.vehicles.push_back(Car(6, 4, 2, "-Z"));
  const Essence padded = EssenceOf(level);
  EXPECT_EQ(padded.filler, (std::vector<int>{0, 5}));
  EXPECT_EQ(padded.solution.minMoves, plain.solution.minMoves);
  EXPECT_EQ(padded.level.vehicles, LoopLevel().vehicles);
}

TEST(PuzzleIdentity, ALevelTurnedShiftedOrPaddedIsTheSamePuzzle) {
  const GridLevel loop = LoopLevel();
  GridLevel moved = turnedAndShifted(loop, 9, {2, 1});
  moved.closedExits = {};
  // The closed exit of the loop becomes a barrier where the turned lane ends.
  moved.barriers.push_back({0, 9 - 1 - 1 - 1});
  moved.vehicles.push_back(Car(8, 0, 2, "+Z"));
  const Essence a = EssenceOf(loop);
  const Essence b = EssenceOf(moved);
  ASSERT_EQ(b.solution.status, SolveStatus::Solved);
  ASSERT_EQ(b.solution.minMoves, a.solution.minMoves) << "the copy must be the same puzzle";
  EXPECT_TRUE(SolutionTransfers(a, b, 0));
  EXPECT_TRUE(SolutionTransfers(b, a, 0));
}

TEST(PuzzleIdentity, DifferentPuzzlesDoNotTransferAndALevelOneMoveIntoTheLoopIsAllFiller) {
  const GridLevel loop = LoopLevel();
  const Essence a = EssenceOf(loop);
  // After the loop's first move every vehicle may simply leave.
  const Board board(loop);
  LotState s = board.start();
  s = board.apply(s, a.solution.moves[0], board.slide(s, a.solution.moves[0]));
  const Essence later = EssenceOf(LevelAt(loop, s));
  EXPECT_EQ(later.filler.size(), 4u);
  EXPECT_FALSE(SolutionTransfers(a, later, 3));
  // A lot where the same vehicles stand apart and simply leave is no copy.
  GridLevel apart = Lot(6, 6);
  apart.vehicles = {Car(0, 0, 2, "+X"), Car(0, 5, 2, "+X"), Car(5, 1, 2, "+Z"), Car(4, 1, 2, "+Z")};
  EXPECT_FALSE(SolutionTransfers(a, EssenceOf(apart), 10));
  EXPECT_FALSE(SolutionTransfers(EssenceOf(apart), a, 10));
}

}  // namespace
