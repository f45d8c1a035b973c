#pragma once
// Sound as state: sources with a clip, and the master listener. The windowed
// front end mixes what is playing; headless runs keep only the state.
#include <string>

#include "platform/component.h"

namespace platform {

// A sound by name (the front end synthesises the samples) and its length.
struct AudioClip {
  std::string name;
  float length = 1;  // seconds
  bool operator==(const AudioClip&) const = default;
};

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  void Awake() override {
    if (playOnAwake) Play();
  }
  void Play();
  void Stop() { playing_ = paused_ = false; }
  void Pause() {
    if (playing_) paused_ = true;
  }
  void UnPause() { paused_ = false; }
  void PlayOneShot(const AudioClip& c) {
    lastOneShot_ = c;
    ++oneShots_;
  }
  bool isPlaying() const { return playing_ && !paused_; }
  int playCount() const { return plays_; }
  int oneShotCount() const { return oneShots_; }
  const AudioClip& lastOneShot() const { return lastOneShot_; }
  // Game-time second the current play began, for the mixer.
  double startedAt() const { return startedAt_; }

 private:
  bool playing_ = false;
  bool paused_ = false;
  int plays_ = 0;
  int oneShots_ = 0;
  AudioClip lastOneShot_;
  double startedAt_ = 0;
};

// The master listener: one per world.
struct AudioListener {
  float volume = 1;
  bool pause = false;
};

}  // namespace platform
