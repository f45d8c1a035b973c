/*
 * Random play on small lots gives the same figures again for the same seed, averages the moves
 * over all games, and counts the games that did not end in a win.
 */
#include "level_model/random_player.h"

#include <gtest/gtest.h>

#include "level_builders.h"

using namespace level_model;
using level_builders::Car;
using level_builders::Lot;

namespace {

TEST(RandomPlayer, TheSameSeedPlaysTheSameGames) {
  const GridLevel loop = level_builders::LoopLevel();
  const RandomPlayFigures a = PlayRandomly(loop, {24, 9});
  const RandomPlayFigures b = PlayRandomly(loop, {24, 9});
  const RandomPlayFigures c = PlayRandomly(loop, {24, 10});
  EXPECT_EQ(a.meanMoves, b.meanMoves);
  EXPECT_NE(a.meanMoves, c.meanMoves);
  // No game can be shorter than the minimum.
  EXPECT_GE(a.meanMoves, 5);
  EXPECT_EQ(a.unfinished, 0);
}

TEST(RandomPlayer, WinsAFreeLotInOneMoveAVehicle) {
  GridLevel level = Lot(6, 6);
  level.vehicles = {Car(0, 0, 2, "+X"), Car(0, 3, 2, "+X"), Car(5, 1, 2, "+Z")};
  EXPECT_EQ(PlayRandomly(level).meanMoves, 3);
}

TEST(RandomPlayer, CountsGamesThatNeverEnd) {
  GridLevel level = Lot(4, 3);
  level.vehicles = {Car(1, 1, 2, "+X")};
  level.barriers = {{0, 1}, {3, 1}};
  // Four games with seed 1 are cut off at 50 moves each. A game cut off still enters the mean with
  // its 50 moves.
  const RandomPlayFigures f = PlayRandomly(level, {4, 1, 50});
  EXPECT_EQ(f.unfinished, 4);
  EXPECT_EQ(f.meanMoves, 50);
}

}  // namespace
