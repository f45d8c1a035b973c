// The windowed clock: frame budgets by target rate, long stalls cut short.
#include "platform/window/frame_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameClock, TheBudgetFollowsTheTargetRateAndDefaultsToSixty) {
  // Neither -1 nor 0 is usable as a rate, so both fall back instead of being divided by.
  EXPECT_DOUBLE_EQ(platform::FrameBudgetSeconds(-1), 1.0 / 60);
  EXPECT_DOUBLE_EQ(platform::FrameBudgetSeconds(0), 1.0 / 60);
  EXPECT_DOUBLE_EQ(platform::FrameBudgetSeconds(30), 1.0 / 30);
  EXPECT_DOUBLE_EQ(platform::FrameBudgetSeconds(120), 1.0 / 120);
}

TEST(FrameClock, AStallIsHandedToTheGameAsAQuarterSecondAtMost) {
  EXPECT_DOUBLE_EQ(platform::ClampFrameSeconds(0.016), 0.016);
  EXPECT_DOUBLE_EQ(platform::ClampFrameSeconds(3.0), 0.25);
  // A negative time becomes zero, so the game never steps backwards.
  EXPECT_DOUBLE_EQ(platform::ClampFrameSeconds(-0.1), 0);
}

TEST(FrameClock, TheFirstTickIsOneDefaultFrame) {
  platform::FrameClock clock;
  // There is no earlier tick to measure from, so the value is exact. The second is measured time,
  // and only its limits can be checked.
  EXPECT_DOUBLE_EQ(clock.tick(), 1.0 / 60);
  const double next = clock.tick();
  EXPECT_GE(next, 0);
  EXPECT_LE(next, 0.25);
}

}  // namespace
