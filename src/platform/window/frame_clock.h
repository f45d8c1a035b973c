#pragma once
// The windowed game's real clock: measures each frame, keeps one long hitch
// (a window drag, a breakpoint) from jumping the game ahead, and paces the
// loop to the target frame rate.
#include <chrono>

namespace platform {

// Longest frame handed to the engine, seconds; a longer stall runs as this.
inline constexpr double kMaxFrameSeconds = 0.25;
// Frames per second when the game leaves the target at the platform default (-1).
inline constexpr int kDefaultFrameRate = 60;

// Seconds one frame may take at `targetFrameRate` (-1 or 0: the default).
double FrameBudgetSeconds(int targetFrameRate);
// What the engine is told a frame of `measured` seconds lasted.
double ClampFrameSeconds(double measured);

class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;
  FrameClock() : last_(Clock::now()), frameStart_(last_) {}
  // Seconds since the previous call (the first call: one default frame).
  double tick();
  // Sleeps until the frame that began at the last tick has lasted its budget.
  void pace(int targetFrameRate);

 private:
  Clock::time_point last_;
  Clock::time_point frameStart_;
  bool first_ = true;
};

}  // namespace platform
