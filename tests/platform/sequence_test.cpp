/*
 * Checks on which frame a coroutine resumes after each kind of wait, and what stops it early. The
 * Runner component writes each step down with the current frame number, so a test compares entries
 * such as "game@6" with the frames it has stepped. The world moves only when the runner steps it,
 * at 60 frames per second, which makes those numbers exact.
 */
#include <gtest/gtest.h>

#include "platform/headless_runner.h"
#include "platform/world.h"

using namespace platform;

namespace {

// Records the frame on which each step of its sequences ran.
struct Runner : Component {
  std::vector<std::string> steps;
  void note(const std::string& s) {
    steps.push_back(s + "@" + std::to_string(world().time().frameCount));
  }

  Sequence GameWait(float seconds) {
    note("begin");
    co_await WaitForSeconds{seconds};
    note("game");
  }
  Sequence RealWait(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    note("real");
  }
  Sequence Frames() {
    note("f0");
    co_await NextFrame{};
    note("f1");
    co_await NextFrame{};
    note("f2");
  }
  // Writes to a list shared with the draw hook instead of to steps, so that the order of the two
  // within a frame shows.
  Sequence EndOfFrames(std::vector<std::string>* order) {
    co_await EndOfFrame{};
    order->push_back("end-of-frame");
  }
  // The flag is read through the pointer on later frames, so it must outlive the sequence.
  Sequence Until(bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    note("until");
  }
  Sequence Forever() {
    for (;;) {
      co_await NextFrame{};
      note("tick");
    }
  }
  // Starts the inner sequence on its own and then waits on its handle, so both run as separate
  // coroutines.
  Sequence Outer() {
    SequenceHandle inner = StartCoroutine(GameWait(0.1f));
    co_await inner;
    note("outer");
  }
};

struct Fixture : ::testing::Test {
  World world;
  HeadlessRunner run{world};
  Runner* r = world.CreateObject("runner")->AddComponent<Runner>();
};

using Sequences = Fixture;

TEST_F(Sequences, FirstStepRunsAtOnceAndGameWaitsCountFrames) {
  r->StartCoroutine(r->GameWait(0.1f));
  EXPECT_EQ(r->steps, (std::vector<std::string>{"begin@0"}));
  run.step(5);
  EXPECT_EQ(r->steps.size(), 1u);
  run.step();  // six frames of 1/60 s are 0.1 s, despite rounding
  EXPECT_EQ(r->steps.back(), "game@6");
}

TEST_F(Sequences, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
  r->StartCoroutine(r->GameWait(0.5f));
  r->StartCoroutine(r->RealWait(0.5f));
  world.time().timeScale = 0;
  // Two seconds are 120 frames. The real-time wait ends at frame 30, while the game wait gains
  // nothing and needs 30 more frames once the scale is back at 1, which gives 150.
  run.stepSeconds(2);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"begin@0", "real@30"}));
  world.time().timeScale = 1;
  run.stepSeconds(0.5);
  EXPECT_EQ(r->steps.back(), "game@150");
}

TEST_F(Sequences, NextFrameAndEndOfFrame) {
  r->StartCoroutine(r->Frames());
  std::vector<std::string> order;
  world.setDrawHook([&] { order.push_back("draw"); });
  r->StartCoroutine(r->EndOfFrames(&order));
  // The end-of-frame wait began before the first step, so it falls between the first and second
  // draw.
  run.step(2);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"f0@0", "f1@1", "f2@2"}));
  // End of frame comes after drawing, in the first frame.
  EXPECT_EQ(order, (std::vector<std::string>{"draw", "end-of-frame", "draw"}));
}

TEST_F(Sequences, WaitUntilResumesOnTheFrameTheConditionHolds) {
  bool flag = false;
  r->StartCoroutine(r->Until(&flag));
  run.step(3);
  EXPECT_TRUE(r->steps.empty());
  flag = true;
  // The condition failed on frames 1 to 3 and is tested again on frame 4, which is when the
  // sequence goes on.
  run.step();
  EXPECT_EQ(r->steps, (std::vector<std::string>{"until@4"}));
}

TEST_F(Sequences, StoppingOneOrAll) {
  SequenceHandle a = r->StartCoroutine(r->Forever());
  r->StartCoroutine(r->Forever());
  run.step();
  EXPECT_EQ(r->steps.size(), 2u);
  r->StopCoroutine(a);
  EXPECT_FALSE(world.sequences().running(a));
  run.step();
  // Two loops gave two entries in the first frame; with one stopped, the second frame adds just
  // one.
  EXPECT_EQ(r->steps.size(), 3u);
  r->StopAllCoroutines();
  run.step(3);
  EXPECT_EQ(r->steps.size(), 3u);
  EXPECT_EQ(world.sequences().runningCount(), 0u);
}

TEST_F(Sequences, EndWithTheirComponentAndWithDeactivationButNotWithDisabling) {
  r->StartCoroutine(r->Forever());
  r->setEnabled(false);
  run.step();
  EXPECT_EQ(r->steps.size(), 1u);  // disabling a component does not stop them
  r->gameObject().SetActive(false);
  run.step();
  EXPECT_EQ(r->steps.size(), 1u);
  r->gameObject().SetActive(true);
  run.step();
  EXPECT_EQ(r->steps.size(), 1u);  // and reactivation does not bring them back

  // A fresh loop is started because the earlier one ended with the deactivation; this one must end
  // with its object.
  r->StartCoroutine(r->Forever());
  world.Destroy(&r->gameObject());
  run.step(3);
  EXPECT_EQ(world.sequences().runningCount(), 0u);
}

TEST_F(Sequences, CannotStartOnAnInactiveObject) {
  r->gameObject().SetActive(false);
  // The returned handle tests as false when nothing was started.
  EXPECT_FALSE(r->StartCoroutine(r->Forever()));
}

TEST_F(Sequences, AwaitingAnotherSequence) {
  r->StartCoroutine(r->Outer());
  run.stepSeconds(0.2);
  ASSERT_EQ(r->steps.size(), 3u);
  EXPECT_EQ(r->steps[1], "game@6");
  // The inner wait ends on frame 6, and the sequence waiting for it goes on one frame later.
  EXPECT_EQ(r->steps[2], "outer@7");
}

}  // namespace
