/*
 * Drives a world with frames of one fixed length. The pointer and touch calls only queue events,
 * and a following RunFrame is needed for them to act. Gestures and script replay therefore
 * alternate queueing with stepping.
 */
#include "platform/headless_runner.h"

#include <cmath>

namespace platform {

void HeadlessRunner::step(int frames) {
  for (int i = 0; i < frames; ++i) world_.RunFrame(frame_);
}

void HeadlessRunner::stepSeconds(double seconds) {
  // Rounds up to whole frames: at 60 per second, 0.51 s is 30.6 and so 31 frames. The small slack
  // keeps a rounding error just above 30 from costing an extra frame.
  step(static_cast<int>(std::ceil(seconds / frame_ - 1e-9)));
}

bool HeadlessRunner::runUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    step();
  }
  // Checks the result of the last frame too; with maxFrames 0 this is the only check.
  return condition();
}

bool HeadlessRunner::play(InputScriptPlayer& script, double seconds) {
  const double end = world_.time().unscaledTime + seconds;
  while (world_.time().unscaledTime < end - 1e-9) {
    const SceneManager& scenes = world_.scenes();
    // Asks for events up to the end of the coming frame, so they are queued before it runs.
    for (const ScriptEvent& e : script.due(world_.time().unscaledTime + frame_,
                                           scenes.activeSceneName(), scenes.loadCount())) {
      // Leaves at once, without running the frame these events were due on.
      if (e.quit) return false;
      if (e.back || e.close) {
        world_.app().backRequest =
            e.back ? Application::BackRequest::Key : Application::BackRequest::CloseWindow;
        continue;
      }
      world_.input().queue(e.pointer);
    }
    world_.RunFrame(frame_);
  }
  return true;
}

void HeadlessRunner::press(Vec2 at) {
  world_.input().queue({PointerEvent::Kind::Press, at, 0});
}
void HeadlessRunner::moveTo(Vec2 at) {
  world_.input().queue({PointerEvent::Kind::Move, at, 0});
}
void HeadlessRunner::release(Vec2 at) {
  world_.input().queue({PointerEvent::Kind::Release, at, 0});
}

// Runs frames + 2 frames in all. From 0 to 60 in 6 steps the moves land on 10, 20 and so on to 60.
void HeadlessRunner::swipe(Vec2 from, Vec2 to, int frames) {
  press(from);
  step();
  frames = frames < 1 ? 1 : frames;
  for (int i = 1; i <= frames; ++i) {
    moveTo(from + (to - from) * (static_cast<float>(i) / frames));
    step();
  }
  release(to);
  step();
}

void HeadlessRunner::tap(Vec2 at) {
  press(at);
  step();
  release(at);
  step();
}

void HeadlessRunner::touchBegin(Vec2 at, int finger) {
  world_.input().queue({PointerEvent::Kind::TouchBegin, at, finger});
}
void HeadlessRunner::touchMove(Vec2 at, int finger) {
  world_.input().queue({PointerEvent::Kind::TouchMove, at, finger});
}
void HeadlessRunner::touchEnd(Vec2 at, int finger) {
  world_.input().queue({PointerEvent::Kind::TouchEnd, at, finger});
}

}  // namespace platform
