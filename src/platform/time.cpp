/*
 * Advances the scaled and unscaled clocks together and smooths the game frame time.
 */
#include "platform/time.h"

namespace platform {

void Time::advance(double realSeconds) {
  unscaledDeltaTime = static_cast<float>(realSeconds);
  deltaTime = static_cast<float>(realSeconds * timeScale);
  unscaledTime += realSeconds;
  time += realSeconds * timeScale;
  ++frameCount;

  // A ring of eight frames: the newest overwrites the oldest, and until it is full the mean
  // divides by the frames recorded so far.
  recent_[recentNext_] = deltaTime;
  recentNext_ = (recentNext_ + 1) % static_cast<int>(recent_.size());
  if (recentCount_ < static_cast<int>(recent_.size())) ++recentCount_;
  float sum = 0;
  for (int i = 0; i < recentCount_; ++i) sum += recent_[i];
  smoothDeltaTime = sum / static_cast<float>(recentCount_);
}

}  // namespace platform
