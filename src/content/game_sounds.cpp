/*
 * Maps free-form clip names to a fixed set of synthesised sounds by searching them for known
 * words. The library gets one generator per sound and the word search as its matcher, which
 * answers with the same ClipSoundName strings the sounds were added under.
 */
#include "content/game_sounds.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace content {
namespace {

// Words must be lower case, as the name is lowered before the search. Row order settles names with
// two words: "CoinWin" gives Coin, whose row comes before "win".
struct Keyword {
  const char* word;
  ClipSound sound;
};
// Tried in order: the first word found in the lower-cased name wins.
constexpr Keyword kKeywords[] = {
    {"engine", ClipSound::Engine}, {"motor", ClipSound::Engine}, {"horn", ClipSound::Horn},
    {"honk", ClipSound::Horn},     {"skid", ClipSound::Skid},    {"tyre", ClipSound::Skid},
    {"tire", ClipSound::Skid},     {"brake", ClipSound::Skid},   {"siren", ClipSound::Siren},
    {"police", ClipSound::Siren},  {"wrong", ClipSound::Fail},   {"fail", ClipSound::Fail},
    {"lose", ClipSound::Fail},     {"hit", ClipSound::Hit},      {"crash", ClipSound::Hit},
    {"bump", ClipSound::Hit},      {"park", ClipSound::Park},    {"coin", ClipSound::Coin},
    {"cash", ClipSound::Coin},     {"money", ClipSound::Coin},   {"win", ClipSound::Win},
    {"complete", ClipSound::Win},  {"success", ClipSound::Win},  {"click", ClipSound::Click},
    {"button", ClipSound::Click},  {"tap", ClipSound::Click},
};
}  // namespace

std::optional<ClipSound> ClipSoundForName(std::string_view clipName) {
  std::string lower(clipName);
  // Goes through unsigned char because tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Keyword& k : kKeywords)
    if (lower.find(k.word) != std::string::npos) return k.sound;
  return std::nullopt;
}

void RegisterGameSounds(platform::SoundLibrary& library) {
  // The cast needs the enumerators to run from 0 without gaps.
  for (int i = 0; i < kClipSoundCount; ++i) {
    const auto sound = static_cast<ClipSound>(i);
    // Captured by value, since the generator outlives this loop pass.
    library.add({ClipSoundName(sound), [sound](int rate) { return SynthesizeClip(sound, rate); }});
  }
  library.setMatcher([](std::string_view clipName) {
    auto sound = ClipSoundForName(clipName);
    return sound ? std::string(ClipSoundName(*sound)) : std::string();
  });
  library.setFallback(ClipSoundName(ClipSound::Click));
}

}  // namespace content
