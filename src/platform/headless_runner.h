#pragma once
// Steps a world frame by frame on the virtual clock and feeds it pointer
// input, for tests, tools and `--headless`.
#include <functional>

#include "platform/input_script.h"
#include "platform/math.h"
#include "platform/world.h"

namespace platform {

class HeadlessRunner {
 public:
  explicit HeadlessRunner(World& world, double frameSeconds = 1.0 / 60.0)
      : world_(world), frame_(frameSeconds) {}

  World& world() { return world_; }
  double frameSeconds() const { return frame_; }

  void step(int frames = 1);
  // Runs whole frames until at least `seconds` of real time have passed.
  void stepSeconds(double seconds);
  // Steps until the condition holds; false when `maxFrames` ran out first.
  bool runUntil(const std::function<bool()>& condition, int maxFrames);
  // Replays a script's pointer events, each on the frame it comes due as the
  // windowed loop delivers them, until `seconds` of real time have passed or
  // the script quits; false when it quit.
  bool play(InputScriptPlayer& script, double seconds);

  // Primary pointer (mouse button 0). Each call takes effect on the next frame.
  void press(Vec2 at);
  void moveTo(Vec2 at);
  void release(Vec2 at);
  // Press, move in `frames` even steps, release, stepping the frames between.
  void swipe(Vec2 from, Vec2 to, int frames = 6);
  void tap(Vec2 at);
  // Touches.
  void touchBegin(Vec2 at, int finger = 0);
  void touchMove(Vec2 at, int finger = 0);
  void touchEnd(Vec2 at, int finger = 0);

 private:
  World& world_;
  double frame_;
};

}  // namespace platform
