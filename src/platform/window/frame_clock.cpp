/*
 * Times frames on a steady clock: tick measures the last frame and marks the start of the new one,
 * and pace sleeps relative to that mark, so tick comes first in a frame.
 */
#include "platform/window/frame_clock.h"

#include <algorithm>
#include <thread>

namespace platform {

double FrameBudgetSeconds(int targetFrameRate) {
  return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
}

double ClampFrameSeconds(double measured) {
  return std::clamp(measured, 0.0, kMaxFrameSeconds);
}

double FrameClock::tick() {
  const Clock::time_point now = Clock::now();
  double seconds = std::chrono::duration<double>(now - last_).count();
  if (first_) seconds = FrameBudgetSeconds(-1);
  first_ = false;
  last_ = now;
  frameStart_ = now;
  return ClampFrameSeconds(seconds);
}

void FrameClock::pace(int targetFrameRate) {
  const auto budget = std::chrono::duration<double>(FrameBudgetSeconds(targetFrameRate));
  // Work already done counts towards the budget: at 60 frames per second, 10 ms of work leaves
  // about 6.7 ms to sleep.
  const auto until = frameStart_ + std::chrono::duration_cast<Clock::duration>(budget);
  if (Clock::now() < until) std::this_thread::sleep_until(until);
}

}  // namespace platform
