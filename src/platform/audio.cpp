/*
 * Marks a source as playing and restamps its unscaled start on every call.
 */
#include "platform/audio.h"

#include "platform/world.h"

namespace platform {

void AudioSource::Play() {
  playing_ = true;
  paused_ = false;
  ++plays_;
  startedAt_ = world().time().unscaledTime;
}

}  // namespace platform
