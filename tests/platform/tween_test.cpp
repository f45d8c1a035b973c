/*
 * Runs tweens on a world's own objects and reads back the transform or image they drive. A DO call
 * registers the tween with the world, and the runner then moves time forward, so values change
 * only between steps. The count of active tweens at the end of a case shows whether finished or
 * killed ones were let go. The easing curves are checked apart from this, by calling Evaluate
 * directly.
 */
#include "platform/tween.h"

#include <gtest/gtest.h>

#include "platform/headless_runner.h"
#include "platform/ui.h"
#include "platform/world.h"

using namespace platform;

namespace {

// The world must be declared first: the runner refers to it and the object is created in it.
struct TweenTest : ::testing::Test {
  World world;
  HeadlessRunner run{world};
  GameObject* o = world.CreateObject("o");
};

// The start value is read when the delay ends, not when the tween is made. From x = 2 at 0.5 s,
// linear progress gives 2 + (6 - 2) * 0.5 = 4 at 1 s and 6 at 1.5 s.
TEST_F(TweenTest, MovesFromWhereItStandsAfterTheDelayAndCompletesOnce) {
  int completions = 0;
  DOLocalMove(o->transform(), {6, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] {
    ++completions;
  });
  run.stepSeconds(0.25);
  o->transform().localPosition = {2, 0, 0};  // moved by hand during the delay
  run.stepSeconds(0.25);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 2);
  run.stepSeconds(0.5);
  EXPECT_NEAR(o->transform().localPosition.x, 4, 1e-4);
  run.stepSeconds(0.5);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 6);
  run.step(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, RealTimeTweensRunWhilePausedGameTimeTweensWait) {
  Image* image = o->AddComponent<Image>();
  image->color.a = 0;
  DOFade(*image, 1, 0.5f).SetUpdate(true);
  // Left on game time, so with a time scale of 0 the fill amount keeps the 1 it started with.
  DOFillAmount(*image, 0, 0.5f);
  world.time().timeScale = 0;
  run.stepSeconds(0.5);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  EXPECT_FLOAT_EQ(image->fillAmount, 1);
}

TEST_F(TweenTest, EasingsStartAtZeroAndEndAtOne) {
  // Walks the enum by number, so a new easing is covered only if it lies between these two.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5);
  }
  EXPECT_NEAR(Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-5);
  EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-5);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
  o->transform().setEulerAngles({0, 350, 0});
  DORotate(o->transform(), {0, 10, 0}, 1).SetEase(Ease::Linear);
  run.stepSeconds(0.5);
  // Halfway between 350 and 10 the short way is 0, not 180.
  EXPECT_NEAR(AngleBetween(o->transform().rotation(), IdentityQuat()), 0, 0.05);
  // 1.1 s in all, past the one-second duration, so the end angle is exact.
  run.stepSeconds(0.6);
  EXPECT_NEAR(o->transform().eulerAngles().y, 10, 0.01);
}

TEST_F(TweenTest, KilledWithTheirTargetAndByHandle) {
  int completions = 0;
  DOScale(o->transform(), 3, 1).OnComplete([&] { ++completions; });
  GameObject* other = world.CreateObject("other");
  TweenHandle h = DOScale(other->transform(), 2, 1).handle();
  // Completing on kill jumps to the end scale at once, without a step.
  world.tweens().kill(h, /*complete=*/true);
  EXPECT_FLOAT_EQ(other->transform().localScale.x, 2);
  world.Destroy(o);
  run.stepSeconds(2);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ShakeScaleMovesAndReturnsToItsValue) {
  o->transform().localScale = {2, 2, 2};
  DOShakeScale(o->transform(), 0.5f, 0.3f, 10, 90, true);
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    // Thirty frames have to outlast the 0.5 s shake for the final check to hold.
    run.step();
    largest = std::max(largest, std::fabs(o->transform().localScale.x - 2));
  }
  EXPECT_GT(largest, 0.05f);
  EXPECT_LE(largest, 0.3f + 1e-4f);
  EXPECT_FLOAT_EQ(o->transform().localScale.x, 2);
}

}  // namespace
