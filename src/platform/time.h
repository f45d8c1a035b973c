#pragma once
// The engine clock of one run. Headless runs feed a fixed frame time (a
// virtual clock); the windowed game feeds the measured one.
#include <array>

namespace platform {

struct Time {
  // Scaled (game) time since start, seconds; stands still at time scale 0.
  double time = 0;
  // Real time since start, seconds; ignores the time scale.
  double unscaledTime = 0;
  // Game time of this frame, seconds (the step length inside a fixed step).
  float deltaTime = 0;
  // Real time of this frame, seconds.
  float unscaledDeltaTime = 0;
  // Mean game frame time over the last few frames, seconds.
  float smoothDeltaTime = 0;
  float timeScale = 1;
  // Length of one physics step, seconds.
  float fixedDeltaTime = 0.02f;
  // Game time consumed by fixed steps so far, seconds.
  double fixedTime = 0;
  bool inFixedStep = false;
  long frameCount = 0;

  // Recorded for the front end: frames per second it aims at (-1: platform default).
  int targetFrameRate = -1;
  // Screen sleep: -1 never sleeps, -2 system setting, otherwise seconds.
  int sleepTimeout = -2;

  // Smallest time difference treated as "now", so that six frames of 1/60 s
  // count as 0.1 s despite rounding.
  static constexpr double kEpsilon = 1e-6;

  // Advances the clock by one frame of `realSeconds`.
  void advance(double realSeconds);

  // While held, game time stands still whatever the time scale says, and
  // the time scale is left as it is: a phone stops an app whose screen
  // another's covers (a full-screen ad), and the app goes on where it was.
  void hold() { ++holds_; }
  void release() {
    if (holds_ > 0) --holds_;
  }
  bool held() const { return holds_ > 0; }

 private:
  int holds_ = 0;
  std::array<float, 8> recent_{};
  int recentCount_ = 0;
  int recentNext_ = 0;
};

}  // namespace platform
