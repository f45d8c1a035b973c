#pragma once
// The SDL audio device that plays the mixer: 44.1 kHz stereo float. With no
// sound card the dummy driver takes over, so the game still runs (silently).
#include <string>

#include "platform/window/audio_mixer.h"

namespace platform {

class AudioOutput {
 public:
  explicit AudioOutput(AudioMixer& mixer) : mixer_(mixer) {}
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the device and starts it; false (and the reason) when not even the
  // dummy driver works.
  bool open(std::string* error);
  const std::string& driver() const { return driver_; }
  // Held while the main thread changes the mixer.
  void lock();
  void unlock();

 private:
  static void callback(void* self, unsigned char* stream, int bytes);
  AudioMixer& mixer_;
  unsigned device_ = 0;
  bool subsystem_ = false;
  std::string driver_;
};

}  // namespace platform
