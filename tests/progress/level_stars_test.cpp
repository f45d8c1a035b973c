/*
 * Pins how a move count is graded against a level's minimum, from three stars down to none, and
 * how the best grade of each level is kept in PlayerPrefs.
 */
#include "progress/level_stars.h"

#include <gtest/gtest.h>

#include "platform/prefs.h"

namespace {

TEST(LevelStars, ThreeAtTheMinimumTwoWithinAQuarterOfItOneBeyond) {
  struct Case {
    int moves;
    int minimum;
    int stars;
  };
  const Case cases[] = {
      {8, 8, 3},   {10, 8, 2},  {11, 8, 1},   // a quarter of 8 is 2
      {5, 5, 3},   {7, 5, 2},   {8, 5, 1},    // at least 2
      {25, 20, 2}, {26, 20, 1},               // ceil(20 / 4) = 5
      {30, 27, 2}, {34, 27, 2}, {35, 27, 1},  // ceil(27 / 4) = 7
      {3, 5, 3},                              // a hammer saved moves
      {9, 0, 0},                              // minimum unknown: no stars
  };
  for (const Case& c : cases)
    EXPECT_EQ(StarsFor(c.moves, c.minimum), c.stars) << c.moves << " of " << c.minimum;
}

TEST(LevelStars, TheBestIsKeptPerLevelAndNeverLowered) {
  platform::PlayerPrefs prefs;
  RecordStars(prefs, 12, 2);
  // The worse result comes second on purpose: a plain overwrite would leave 1 here.
  RecordStars(prefs, 12, 1);
  RecordStars(prefs, 13, 3);
  EXPECT_EQ(BestStars(prefs, 12), 2);
  // Reads the raw key, because BestStars would still agree with RecordStars if both moved to
  // another key.
  EXPECT_EQ(prefs.GetInt("LevelStars12"), 2);
  EXPECT_EQ(BestStars(prefs, 13), 3);
  EXPECT_EQ(BestStars(prefs, 14), 0);
  RecordStars(prefs, 12, 3);
  EXPECT_EQ(BestStars(prefs, 12), 3);
}

}  // namespace
