#pragma once
// The game's sounds, synthesised in code at start-up so that no recorded
// asset ships: engine, horn, hit, skid, park, coin, win, fail, click, siren.
// A clip is mono float samples in -1..1.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

inline constexpr int kAudioSampleRate = 44100;

enum class ClipSound { Engine, Horn, Hit, Skid, Park, Coin, Win, Fail, Click, Siren };
inline constexpr int kClipSoundCount = 10;

using ClipSamples = std::shared_ptr<const std::vector<float>>;

// The sound a clip name asks for, by the words in it ("EngineLoop" is the
// engine, "WrongDesClip" the fail sound); nothing for a name it does not know.
std::optional<ClipSound> ClipSoundForName(std::string_view clipName);
const char* ClipSoundName(ClipSound sound);
// Seconds each synthesised sound lasts; the engine and the siren loop seamlessly.
float ClipSoundSeconds(ClipSound sound);
std::vector<float> SynthesizeClip(ClipSound sound, int sampleRate = kAudioSampleRate);

// Every sound synthesised once, looked up by clip name. An unknown name
// plays the click and is logged once.
class ClipLibrary {
 public:
  explicit ClipLibrary(int sampleRate = kAudioSampleRate);
  ClipSamples samples(const std::string& clipName);
  ClipSamples samples(ClipSound sound) const { return sounds_[static_cast<int>(sound)]; }

 private:
  std::vector<ClipSamples> sounds_;
  std::unordered_map<std::string, bool> warned_;
};

}  // namespace platform
