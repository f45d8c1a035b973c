#pragma once
// The samples of the world's sounds at the mixer's rate: each sound of the
// sound library synthesised once, when a clip first asks for it, and shared
// by every voice playing it. A clip is mono float samples in -1..1.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound_library.h"

namespace platform {

inline constexpr int kAudioSampleRate = 44100;

using ClipSamples = std::shared_ptr<const std::vector<float>>;

class ClipLibrary {
 public:
  explicit ClipLibrary(const SoundLibrary& sounds, int sampleRate = kAudioSampleRate);
  // The sound a clip name asks for. A name no sound answers to plays the
  // library's fallback (silence without one) and is logged once.
  ClipSamples samples(const std::string& clipName);

 private:
  ClipSamples synthesised(const SoundRecipe& recipe);

  const SoundLibrary& sounds_;
  int sampleRate_;
  std::unordered_map<std::string, ClipSamples> bySound_;
  std::unordered_map<std::string, bool> warned_;
};

}  // namespace platform
