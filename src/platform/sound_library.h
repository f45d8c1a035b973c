#pragma once
// The sounds a world's audio sources may play, registered by the game as
// recipes that synthesise their samples, and found by `AudioClip::name`.
// Data only: headless runs never synthesise; the windowed mixer does, once
// per sound, when a clip first asks for it.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class World;

struct SoundRecipe {
  std::string name;
  // Mono samples in -1..1 at `sampleRate` samples per second.
  std::function<std::vector<float>(int sampleRate)> synthesize;
};

class SoundLibrary {
 public:
  // Registers a sound; a name registered before keeps its first recipe.
  void add(SoundRecipe recipe);
  // Which sound a clip name asks for when no sound has that name ("" none).
  void setMatcher(std::function<std::string(std::string_view clipName)> matcher);
  // What a clip no sound answers to plays (nothing by default).
  void setFallback(std::string name) { fallback_ = std::move(name); }
  // The sound of a clip name: its own, else the matcher's; null for none.
  const SoundRecipe* resolve(std::string_view clipName) const;
  // The fallback's sound, null when there is none.
  const SoundRecipe* fallback() const { return named(fallback_); }
  size_t size() const { return recipes_.size(); }

  // The library of `world`, made on first use.
  static SoundLibrary& of(World& world);

 private:
  const SoundRecipe* named(std::string_view name) const;
  std::unordered_map<std::string, SoundRecipe> recipes_;
  std::function<std::string(std::string_view)> matcher_;
  std::string fallback_;
};

}  // namespace platform
