/*
 * Drives a component's delayed calls frame by frame with a headless runner and checks when they
 * fire. The test component offers two operations by name and notes the frame number at each call,
 * so a test schedules by string, steps the world and compares frames. The expected numbers rest on
 * sixty frames to a second: a delay of 0.5 is frame 30.
 */
#include <gtest/gtest.h>

#include "platform/headless_runner.h"
#include "platform/world.h"
#include "support/log_capture.h"

using namespace platform;

namespace {

struct Caller : Component {
  std::vector<long> fired;
  void DestroyGO() { fired.push_back(world().time().frameCount); }
  void Tick() { fired.push_back(world().time().frameCount); }
  const NamedOperations* operations() const override {
    // Static because a pointer to the table is handed out and must stay valid after the return.
    static const auto table =
        NamedOperations::of<Caller>({{"DestroyGO", &Caller::DestroyGO}, {"Tick", &Caller::Tick}});
    return &table;
  }
};

struct DelayedCallsTest : ::testing::Test {
  // Members are initialised in this order, and both the runner and the caller need the world
  // first.
  World world;
  HeadlessRunner run{world};
  Caller* c = world.CreateObject("caller")->AddComponent<Caller>();
};

TEST_F(DelayedCallsTest, InvokeRunsOnceAfterItsDelay) {
  c->Invoke("DestroyGO", 0.5f);
  EXPECT_TRUE(c->IsInvoking("DestroyGO"));
  EXPECT_FALSE(c->IsInvoking("Tick"));
  run.step(29);
  EXPECT_TRUE(c->fired.empty());
  run.step(5);
  EXPECT_EQ(c->fired, (std::vector<long>{30}));
  EXPECT_FALSE(c->IsInvoking());
}

TEST_F(DelayedCallsTest, RepeatingUntilCancelled) {
  c->InvokeRepeating("Tick", 0.1f, 0.5f);
  run.stepSeconds(1.2);
  // 0.1 seconds is frame 6, then every 0.5 adds 30. The next would be 96, beyond the 72 frames
  // run.
  EXPECT_EQ(c->fired, (std::vector<long>{6, 36, 66}));
  c->CancelInvoke("Tick");
  run.stepSeconds(1);
  EXPECT_EQ(c->fired.size(), 3u);
}

TEST_F(DelayedCallsTest, StandStillAtTimeScaleZero) {
  c->Invoke("Tick", 0.2f);
  // Delays count scaled time, so this whole second adds nothing to the 0.2 awaited.
  world.time().timeScale = 0;
  run.stepSeconds(1);
  EXPECT_TRUE(c->fired.empty());
  world.time().timeScale = 1;
  run.stepSeconds(0.25);
  EXPECT_EQ(c->fired.size(), 1u);
}

TEST_F(DelayedCallsTest, SurviveDeactivationButNotDestruction) {
  c->Invoke("Tick", 0.1f);
  c->gameObject().SetActive(false);
  run.stepSeconds(0.2);
  EXPECT_EQ(c->fired.size(), 1u);

  c->gameObject().SetActive(true);
  c->Invoke("Tick", 0.1f);
  world.Destroy(&c->gameObject());
  run.stepSeconds(0.3);
  // The destroyed component must not be touched again, so the world's object count is checked
  // instead of `fired`.
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(DelayedCallsTest, AnUnknownNameIsLoggedNotCalled) {
  testing_support::LogCapture log;
  c->Invoke("NoSuchOperation", 0);
  run.step();
  EXPECT_TRUE(log.contains(LogLevel::Error, "NoSuchOperation"));
  EXPECT_TRUE(c->fired.empty());
}

}  // namespace
