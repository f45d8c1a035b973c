#pragma once
// Mixes the playing voices into stereo float frames. Plain arithmetic: the
// audio device's thread calls render, the main thread the rest, with the
// device locked around every call (AudioOutput::Lock).
#include <cstdint>
#include <vector>

#include "platform/window/audio_clips.h"

namespace platform {

struct VoiceSettings {
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed, 1 = as synthesised
  bool loop = false;
  bool paused = false;
};

class AudioMixer {
 public:
  // Louder than this and the sum is clipped; keeps several sounds from distorting.
  static constexpr float kHeadroom = 0.8f;

  // (Re)starts the voice `key` from the beginning of `clip`.
  void play(uint64_t key, ClipSamples clip, const VoiceSettings& settings);
  // A voice of its own that ends with its clip.
  void oneShot(ClipSamples clip, float volume, float pitch);
  void stop(uint64_t key);
  // Changes a running voice; nothing when it has ended.
  void set(uint64_t key, const VoiceSettings& settings);
  bool has(uint64_t key) const;
  size_t voiceCount() const { return voices_.size(); }
  // The master listener: scales everything; `paused` holds every voice where it is.
  void setMaster(float volume, bool paused);

  // Writes `frames` stereo frames (left, right interleaved) into `out`.
  void render(float* out, int frames);

 private:
  struct Voice {
    uint64_t key = 0;  // 0 for one-shots
    ClipSamples clip;
    double position = 0;  // in samples
    VoiceSettings settings;
  };
  Voice* find(uint64_t key);

  std::vector<Voice> voices_;
  float masterVolume_ = 1;
  bool masterPaused_ = false;
};

}  // namespace platform
