/*
 * Resolves a clip name to a sound recipe and hands out its samples from a cache keyed by the
 * recipe's name, so different clip names that lead to the same recipe share one buffer.
 */
#include "platform/window/audio_clips.h"

#include "platform/log.h"

namespace platform {

ClipLibrary::ClipLibrary(const SoundLibrary& sounds, int sampleRate)
    : sounds_(sounds), sampleRate_(sampleRate) {}

ClipSamples ClipLibrary::synthesised(const SoundRecipe& recipe) {
  ClipSamples& samples = bySound_[recipe.name];
  // A recipe without a synthesize function is stored as an empty buffer rather than null, so later
  // requests find it in the cache.
  if (!samples)
    samples = std::make_shared<const std::vector<float>>(
        recipe.synthesize ? recipe.synthesize(sampleRate_) : std::vector<float>{});
  return samples;
}

ClipSamples ClipLibrary::samples(const std::string& clipName) {
  if (const SoundRecipe* recipe = sounds_.resolve(clipName)) return synthesised(*recipe);
  const SoundRecipe* fallback = sounds_.fallback();
  if (!warned_[clipName])
    Debug::Log("audio: no sound for the clip \"" + clipName + "\"; it plays " +
               (fallback ? "\"" + fallback->name + "\"" : std::string("nothing")));
  warned_[clipName] = true;
  if (fallback) return synthesised(*fallback);
  static const ClipSamples kSilence = std::make_shared<const std::vector<float>>();
  return kSilence;
}

}  // namespace platform
