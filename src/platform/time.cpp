/*
 * Advances real time and scaled game time from one measured frame, then averages recent game frame
 * times.
 */
#include "platform/time.h"

namespace platform {

void Time::advance(double realSeconds) {
  unscaledDeltaTime = static_cast<float>(realSeconds);
  const double scale = held() ? 0 : timeScale;
  deltaTime = static_cast<float>(realSeconds * scale);
  unscaledTime += realSeconds;
  time += realSeconds * scale;
  ++frameCount;

  recent_[recentNext_] = deltaTime;
  recentNext_ = (recentNext_ + 1) % static_cast<int>(recent_.size());
  // Stops at 8, the ring's size, so early means ignore unfilled slots: frames of 0.01 and 0.03
  // give 0.04 / 2 = 0.02.
  if (recentCount_ < static_cast<int>(recent_.size())) ++recentCount_;
  float sum = 0;
  for (int i = 0; i < recentCount_; ++i) sum += recent_[i];
  smoothDeltaTime = sum / static_cast<float>(recentCount_);
}

}  // namespace platform
