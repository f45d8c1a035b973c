/*
 * Tests the toast that Helper::ShowMessage plays on a text label: it fades in over 0.3 s, stays,
 * fades out over 0.3 s and switches its object off. Each test shows a message, steps the headless
 * runner and samples the label's alpha and active state. Times count from the world's start, so
 * the toast is shown before the first step.
 */
#include "frontend/helper.h"

#include <gtest/gtest.h>

#include "platform/headless_runner.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace {

// Frame times are summed, so now() can miss a boundary such as 0.3 by a hair; comparisons leave
// this much room.
constexpr float kTolerance = 1e-6f;

struct ToastTest : ::testing::Test {
  // Members are initialised in this order: the runner and the label both need the world to exist
  // first.
  platform::World world;
  platform::HeadlessRunner run{world};
  platform::GameObject* labelObject = world.CreateObject("Toast");
  platform::Text* label = labelObject->AddComponent<platform::Text>();

  // The label starts switched off, so a later shown() proves that ShowMessage switched it on.
  ToastTest() { labelObject->SetActive(false); }
  double now() const { return world.time().unscaledTime; }
  bool shown() const { return labelObject->activeSelf(); }
};

// The whole life of one toast, sampled every frame, on the running or the
// stopped game clock.
struct ToastTimeline : ToastTest, ::testing::WithParamInterface<float> {};

TEST_P(ToastTimeline, FullyVisibleFromPointThreeToStayPlusPointThreeAndHiddenAtPlusPointSix) {
  // At time scale 0 the game clock stands still while now() reads the unscaled one, so the same
  // timeline must hold in a paused game.
  world.time().timeScale = GetParam();
  const platform::Color yellow{1, 1, 0, 1};
  Helper::ShowMessage(label, "Not enough coins for this purchase", yellow, 3);
  EXPECT_TRUE(shown());
  EXPECT_EQ(label->text, "Not enough coins for this purchase");
  EXPECT_EQ(label->color, yellow.withAlpha(0));

  // With a stay of 3 the toast is opaque from 0.3 s to 3.3 s and gone at 3.6 s; the loop ends on
  // the frame that reaches it.
  while (now() < 3.6 - kTolerance) {
    run.step();
    SCOPED_TRACE(now());
    if (now() < 0.3 - kTolerance) {
      EXPECT_LT(label->color.a, 1);
      EXPECT_GT(label->color.a, 0);
    } else if (now() <= 3.3 + kTolerance) {
      // Tweens add up frame times in single precision: a few microseconds off.
      EXPECT_NEAR(label->color.a, 1, 1e-5);
    } else if (now() < 3.6 - kTolerance) {
      EXPECT_LT(label->color.a, 1);
      EXPECT_TRUE(shown());
    }
  }
  EXPECT_FLOAT_EQ(label->color.a, 0);
  EXPECT_FALSE(shown());
  // Only alpha may have changed: with it put back to 1 the colour is the one asked for.
  EXPECT_EQ(label->color.withAlpha(1), yellow);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(RunningAndPaused, ToastTimeline, ::testing::Values(1.0f, 0.0f));

TEST_F(ToastTest, ASecondToastTakesOverAtOnceWhileTheFirstKeepsItsSchedule) {
  Helper::ShowMessage(label, "first", platform::Color::black(), 2);
  // The second toast starts at 1 s, so its own opaque stretch would run from 1.3 s to 3.3 s.
  run.stepSeconds(1);
  Helper::ShowMessage(label, "second", platform::Color::white(), 2);
  EXPECT_EQ(label->text, "second");
  EXPECT_EQ(label->color, platform::Color::white().withAlpha(0));
  run.stepSeconds(0.3);
  EXPECT_FLOAT_EQ(label->color.a, 1);
  // The first toast's fade-out (2.3 s to 2.6 s) and switch-off still come.
  run.stepSeconds(1.1);
  // Now at 2.4 s, inside the first toast's fade-out, and at 2.6 s after the next step.
  EXPECT_LT(label->color.a, 1);
  EXPECT_TRUE(shown());
  run.stepSeconds(0.2);
  EXPECT_FALSE(shown());
  // The second one's own fade-out ends at 3.6 s and leaves the label off.
  run.stepSeconds(1.0);
  EXPECT_FALSE(shown());
  EXPECT_FLOAT_EQ(label->color.a, 0);
  EXPECT_EQ(label->text, "second");
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(ToastTest, ALabelRemovedMidwayEndsItsToastQuietly) {
  Helper::ShowMessage(label, "gone", platform::Color::black(), 1);
  run.stepSeconds(0.5);
  // Destroyed at 0.5 s, before the fade-out due at 1.3 s. The run then goes on to 2.5 s, past the
  // point where the toast would have switched its label off.
  world.Destroy(labelObject);
  run.stepSeconds(2);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(ToastTest, NoLabelNoToast) {
  // A null label is accepted and starts no tween.
  Helper::ShowMessage(nullptr, "nowhere", platform::Color::black(), 1);
  run.stepSeconds(2);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

}  // namespace
