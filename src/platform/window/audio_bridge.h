#pragma once
// Keeps the mixer in step with the world's audio sources, once a frame on
// the main thread: a Play (re)starts a source's voice from the beginning,
// Pause and Stop hold it, a one-shot adds a voice of its own, volume, pitch,
// mute and loop follow the source, and a source that goes (destroyed,
// deactivated, disabled) falls silent. The master listener's volume and
// pause act on everything.
#include <cstdint>
#include <unordered_map>

#include "platform/object.h"
#include "platform/window/audio_clips.h"
#include "platform/window/audio_mixer.h"

namespace platform {

class AudioSource;
class World;

class AudioBridge {
 public:
  explicit AudioBridge(ClipLibrary& clips) : clips_(clips) {}
  void sync(World& world, AudioMixer& mixer);
  size_t trackedSources() const { return tracked_.size(); }

 private:
  struct Tracked {
    Ref<AudioSource> source;
    uint64_t key = 0;
    int plays = 0;
    int oneShots = 0;
    long seenFrame = 0;
  };
  ClipLibrary& clips_;
  std::unordered_map<const AudioSource*, Tracked> tracked_;
  uint64_t nextKey_ = 1;
  long frame_ = 0;
};

}  // namespace platform
