/*
 * Pins the exact text of the analytics event names and values, since a changed letter would split
 * the collected data under two names. One test covers strings composed from numbers, the other the
 * fixed constants, and both compare pairs of actual and expected text. No world or service is
 * needed.
 */
#include "ads/analytics/analytics_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace analytics_events;

struct Case {
  std::string composed;
  std::string expected;
};

// The lot functions take a lot index counted from 0 and write it plus one, but leave the level as
// given: lot 0 with level 3 becomes "1_3". The other numbers are appended unchanged.
TEST(AnalyticsEvents, NamesAppendPlainDecimalNumbers) {
  const std::vector<Case> cases = {
      {LevelStartedEvent(7), "pj_level_started7"},
      {LevelCompletedEvent(7), "pj_level_completed7"},
      {LevelFailedEvent(7), "pj_level_failed7"},
      {LevelStartedEvent(10), "pj_level_started10"},
      {ModeCompletedEvent(66), "pj_mode_completed66"},
      {ChallangeLevelStartedEvent(1), "pj_challangelevel_started_1"},
      {ChallangeLevelCompletedEvent(10), "pj_challangelevel_completed_10"},
      {ChallangeLevelFailedEvent(3), "pj_challangelevel_failed_3"},
      // The lot events count lot levels from 1.
      {LotLevelStartedEvent(0), "lm_startedlvl_1"},
      {ParkLotPurchasedEvent(0, 3), "parklotpurchased_1_3"},
      {StandLotPurchasedEvent(2, 4), "standlotpurchased_3_4"},
      // Buying the next lot level from level 1 reports the new level 2.
      {NextLevelPurchasedEvent(2), "nextlvlpurchased_2"},
      {VideoCountValue(3), "video_count 3"},
      {VideoCountValue(5), "video_count 5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.composed, c.expected);
}

TEST(AnalyticsEvents, FixedNamesAndValues) {
  // Compares the characters, not the pointers.
  EXPECT_STREQ(kMenuStarted, "menu_started");
  EXPECT_STREQ(kMenuEnded, "menu_ended");
  EXPECT_STREQ(kVideoShownThree, "video_shown_three");
  EXPECT_STREQ(kVideoShownFive, "video_shown_five");
  const std::vector<Case> values = {
      {kStarted, "started"},
      {kEnded, "ended"},
      {kCompleted, "completed"},
      {kFinished, "finished"},
      {kFailed, "failed"},
      {kParkPointPurchased, "parkpointpurchased"},
      {kStandPointPurchased, "standpointpurchased"},
      {kNextPurchased, "nextpurchased"},
  };
  for (const Case& c : values) EXPECT_EQ(c.composed, c.expected);
}

}  // namespace
