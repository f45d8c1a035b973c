#pragma once
// The game's sounds, synthesised in code so that no recorded asset ships:
// engine, horn, hit, skid, park, coin, win, fail, click, siren. A sound is
// mono float samples in -1..1.
#include <vector>

namespace content {

enum class ClipSound { Engine, Horn, Hit, Skid, Park, Coin, Win, Fail, Click, Siren };
inline constexpr int kClipSoundCount = 10;

// The sound's name in the sound library: "engine", "horn", ...
const char* ClipSoundName(ClipSound sound);
// Seconds each synthesised sound lasts; the engine and the siren loop seamlessly.
float ClipSoundSeconds(ClipSound sound);
std::vector<float> SynthesizeClip(ClipSound sound, int sampleRate = 44100);

}  // namespace content
