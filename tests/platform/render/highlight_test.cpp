// The outline kit: steady and flashing colours on the real clock, and off.
#include "platform/highlight.h"

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/headless_runner.h"
#include "platform/world.h"

using platform::Color;
using platform::OutlineHighlight;

namespace {

// Compares channel by channel, so a failure shows which channel is off; the tolerance leaves room
// for rounding in a blended colour.
void expectColor(Color a, Color b) {
  EXPECT_NEAR(a.r, b.r, 1e-4f);
  EXPECT_NEAR(a.g, b.g, 1e-4f);
  EXPECT_NEAR(a.b, b.b, 1e-4f);
  EXPECT_NEAR(a.a, b.a, 1e-4f);
}

// Members are built in the order they are declared, so the world has to stay first: the runner and
// the highlight are both made from it.
struct HighlightTest : ::testing::Test {
  platform::World world;
  platform::HeadlessRunner run{world};
  OutlineHighlight* h = world.CreateObject("Car")->AddComponent<OutlineHighlight>();
  double now() const { return world.time().unscaledTime; }
};

TEST_F(HighlightTest, StartsWithoutAnOutline) {
  EXPECT_EQ(h->mode, OutlineHighlight::None);
  expectColor(h->colorAt(now()), Color::clear());
}

TEST_F(HighlightTest, AConstantOutlineKeepsItsColourFromTheStart) {
  const Color cyan{0, 1, 1, 1};
  h->ConstantOn(cyan);
  EXPECT_EQ(h->mode, OutlineHighlight::Constant);
  for (int i = 0; i < 4; ++i) {
    expectColor(h->colorAt(now()), cyan);
    run.stepSeconds(0.37);
  }
  h->Off();
  expectColor(h->colorAt(now()), Color::clear());
}

TEST_F(HighlightTest, FlashingSwingsFromTheFirstColourToTheSecondAndBackEachPeriod) {
  run.stepSeconds(1);  // the swing counts from the call, not from the start
  const Color clearRed{1, 0, 0, 0}, red{1, 0, 0, 1};
  h->FlashingOn(clearRed, red, 3);
  const double t0 = now();
  EXPECT_EQ(h->mode, OutlineHighlight::Flashing);
  EXPECT_FLOAT_EQ(h->frequency, 3);
  // At 3 swings per second a period lasts 1/3 s: the second colour is reached after half of it
  // (1/6 s), and a quarter of it (1/12 s) gives the even mix, alpha 0.5.
  expectColor(h->colorAt(t0), clearRed);
  expectColor(h->colorAt(t0 + 1.0 / 6), red);
  expectColor(h->colorAt(t0 + 1.0 / 3), clearRed);
  expectColor(h->colorAt(t0 + 1.0 / 12), Color{1, 0, 0, 0.5f});
}

TEST_F(HighlightTest, FlashingGoesOnWhileTheGameIsPaused) {
  h->FlashingOn({1, 0, 0, 0}, {1, 0, 0, 1}, 3);
  world.time().timeScale = 0;
  run.stepSeconds(1.0 / 6);
  // Half a period of real time has passed, so the swing is near its red end. Counted in game time,
  // the alpha would still be 0.
  EXPECT_GT(h->colorAt(now()).a, 0.9f);
}

}  // namespace
