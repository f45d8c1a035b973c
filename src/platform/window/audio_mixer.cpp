/*
 * Keeps a flat list of voices, adds their samples into a stereo buffer on render and then drops
 * the ones that have run out. Voices with a key are restarted, changed and stopped through it;
 * one-shots all carry key 0 and simply play to their end. Rendering moves positions and erases
 * entries in the same list the other calls edit, so none of them may overlap with it.
 */
#include "platform/window/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioMixer::Voice* AudioMixer::find(uint64_t key) {
  for (auto& v : voices_)
    if (v.key == key) return &v;
  return nullptr;
}

void AudioMixer::play(uint64_t key, ClipSamples clip, const VoiceSettings& settings) {
  if (!clip || clip->empty()) return;
  if (Voice* v = find(key)) {
    v->clip = std::move(clip);
    v->position = 0;
    v->settings = settings;
    return;
  }
  voices_.push_back({key, std::move(clip), 0, settings});
}

void AudioMixer::oneShot(ClipSamples clip, float volume, float pitch) {
  if (!clip || clip->empty()) return;
  voices_.push_back({0, std::move(clip), 0, {volume, pitch, false, false}});
}

void AudioMixer::stop(uint64_t key) {
  std::erase_if(voices_, [&](const Voice& v) { return v.key == key && key != 0; });
}

void AudioMixer::set(uint64_t key, const VoiceSettings& settings) {
  if (Voice* v = find(key); v && key != 0) v->settings = settings;
}

bool AudioMixer::has(uint64_t key) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.key == key; });
}

void AudioMixer::setMaster(float volume, bool paused) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  masterPaused_ = paused;
}

void AudioMixer::render(float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  if (masterPaused_) return;
  for (Voice& v : voices_) {
    if (v.settings.paused) continue;
    const std::vector<float>& s = *v.clip;
    const double n = static_cast<double>(s.size());
    // The floor of 0.01 keeps the position moving forward, so a zero or negative pitch crawls
    // instead of stalling or reading before the first sample.
    const double step = std::max(0.01f, v.settings.pitch);
    const float gain = std::clamp(v.settings.volume, 0.0f, 1.0f) * masterVolume_ * kHeadroom;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= n) {
        if (!v.settings.loop) break;
        // Keeps the overshoot for the next pass: in a clip of 100 samples, position 100.5 wraps to
        // 0.5.
        v.position = std::fmod(v.position, n);
      }
      // Linear interpolation between neighbouring samples (pitch is a speed).
      const size_t a = static_cast<size_t>(v.position);
      // The last sample has no right neighbour: a loop blends it into the first, other voices hold
      // it. Elsewhere, position 2.25 gives s[2] plus a quarter of the step to s[3].
      const size_t b = a + 1 < s.size() ? a + 1 : (v.settings.loop ? 0 : a);
      const float f = static_cast<float>(v.position - static_cast<double>(a));
      const float value = (s[a] + (s[b] - s[a]) * f) * gain;
      out[2 * i] += value;
      out[2 * i + 1] += value;
      v.position += step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return !v.settings.loop && v.position >= static_cast<double>(v.clip->size());
  });
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
