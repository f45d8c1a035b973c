/*
 * Checks what a component sees of pointer and touch input frame by frame. The runner feeds events
 * and steps the world, and a Watcher component turns the input state of each Update into one short
 * text. Comparing the list of texts therefore checks the states and the number of frames together.
 */
#include <gtest/gtest.h>

#include "platform/headless_runner.h"
#include "platform/world.h"

using namespace platform;

namespace {

// Samples what a game component would see each frame.
struct Watcher : Component {
  std::vector<std::string> seen;
  void Update() override {
    const Input& in = world().input();
    std::string s;
    if (in.GetMouseButtonDown(0)) s += "down ";
    if (in.GetMouseButton(0)) s += "held ";
    if (in.GetMouseButtonUp(0)) s += "up ";
    // The phase is written as its number: 0 began, 1 moved, 2 stationary, 3 ended.
    if (in.touchCount() > 0) s += "touch" + std::to_string(static_cast<int>(in.GetTouch(0).phase));
    seen.push_back(s + "@" + std::to_string(static_cast<int>(in.mousePosition().x)));
  }
};

TEST(Input, PressHeldReleaseAreSeenOnTheirFrames) {
  World world;
  HeadlessRunner run(world);
  auto* w = world.CreateObject("w")->AddComponent<Watcher>();
  // Three steps cover 30 units in tens. The press and the release take a frame each, which makes
  // five entries.
  run.swipe({100, 100}, {130, 100}, 3);
  EXPECT_EQ(w->seen, (std::vector<std::string>{"down held @100", "held @110", "held @120",
                                                "held @130", "up @130"}));
}

TEST(Input, TouchesGoThroughTheirPhases) {
  World world;
  HeadlessRunner run(world);
  auto* w = world.CreateObject("w")->AddComponent<Watcher>();
  // The mouse position stays at 0 in each entry, so touches do not move the mouse.
  run.touchBegin({10, 10});
  run.step();
  run.step();
  run.touchMove({20, 10});
  run.step();
  run.touchEnd({20, 10});
  run.step();
  run.step();
  // Began, Stationary, Moved, Ended, then gone.
  EXPECT_EQ(w->seen, (std::vector<std::string>{"touch0@0", "touch2@0", "touch1@0", "touch3@0", "@0"}));
}

TEST(Input, BlockedInputReachesNothing) {
  World world;
  HeadlessRunner run(world);
  auto* w = world.CreateObject("w")->AddComponent<Watcher>();
  world.input().setBlocked(true);
  run.tap({50, 50});
  world.input().setBlocked(false);
  // One more frame after unblocking shows that the press is dropped and not merely delayed.
  run.step();
  for (const auto& s : w->seen) EXPECT_EQ(s.find("down"), std::string::npos) << s;
}

}  // namespace
