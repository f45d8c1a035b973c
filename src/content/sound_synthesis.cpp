/*
 * Computes sound clips from formulas, one sample at a time. SynthesizeClip takes the length from a
 * table, then calls sample() for each moment in rising order, because the noise generator and the
 * filter value carry over from one sample to the next. Both start anew in each call, so the same
 * sound and rate give the same clip. The melodic clips are sums of note(), and envelope() fades
 * the ends of sounds that do not loop.
 */
#include "content/sound_synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {
namespace {

constexpr double kTau = 6.283185307179586;

// Both tables are indexed by the enum's value, so their order has to follow ClipSound. A new sound
// needs an entry in each, and a case in sample().
constexpr const char* kNames[kClipSoundCount] = {"engine", "horn", "hit",  "skid",  "park",
                                                 "coin",   "win",  "fail", "click", "siren"};
constexpr float kSeconds[kClipSoundCount] = {1.0f, 0.6f, 0.35f, 0.8f,  0.45f,
                                             0.3f, 1.2f, 1.0f,  0.06f, 2.0f};

// Repeatable noise for the hit and the skid.
struct Noise {
  uint32_t state = 0x1234567u;
  float next() {
    state = state * 1664525u + 1013904223u;
    // Dropping the low 8 bits, the least random in this kind of generator, leaves 24 that a float
    // holds exactly. Dividing by 2^23 and subtracting 1 maps them to -1 up to just under 1.
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// Attack and release ramps (seconds) so that no clip starts or ends with a click.
float envelope(double t, double length, double attack, double release) {
  // A ramp of zero seconds counts as fully open, which avoids a division by zero. The lower ramp
  // wins: with an attack of 0.01 s, the level at 0.005 s is 0.5.
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double r = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
  return static_cast<float>(std::max(0.0, std::min(a, r)));
}

double square(double phase) {
  return std::sin(phase) >= 0 ? 1.0 : -1.0;
}

// A note: soft square wave with a quick decay.
float note(double t, double freq, double start, double length) {
  if (t < start || t >= start + length) return 0;
  double u = t - start;
  double tone = 0.6 * std::sin(kTau * freq * u) + 0.25 * square(kTau * freq * u);
  // The decay is scaled to the note's length, so short and long notes alike fall to exp(-3), about
  // 5 %, before the 0.02 s release takes them to silence.
  return static_cast<float>(tone * std::exp(-3.0 * u / length)) * envelope(u, length, 0.005, 0.02);
}

float sample(ClipSound sound, double t, double length, Noise& noise, float& filter) {
  switch (sound) {
    case ClipSound::Engine: {
      // Whole cycles of 50 Hz and its harmonics in 1 s: the loop joins without a seam.
      double wobble = 1 + 0.15 * std::sin(kTau * 6 * t);
      // The 6 Hz wobble and the 25 Hz square also complete whole cycles in 1 s; keep frequencies
      // whole when changing them. There is no envelope, as its ramps would be heard as a dip at
      // each repeat.
      double v = 0.5 * std::sin(kTau * 50 * t) + 0.25 * std::sin(kTau * 100 * t + 0.5) +
                 0.12 * square(kTau * 25 * t);
      return static_cast<float>(0.55 * v * wobble);
    }
    case ClipSound::Horn: {
      double v = 0.5 * square(kTau * 392 * t) + 0.5 * square(kTau * 494 * t);
      return static_cast<float>(0.35 * v) * envelope(t, length, 0.01, 0.05);
    }
    case ClipSound::Hit: {
      // A simple low-pass: the value moves a quarter of the way to each new noise sample, which
      // dulls the hiss. The skid moves half way and stays brighter. The step is per sample, so the
      // sound shifts with the sample rate.
      filter += 0.25f * (noise.next() - filter);
      double thump = std::sin(kTau * (90 - 60 * t / length) * t);
      return static_cast<float>((0.6 * filter + 0.7 * thump) * std::exp(-9 * t)) *
             envelope(t, length, 0.002, 0.03);
    }
    case ClipSound::Skid: {
      filter += 0.5f * (noise.next() - filter);
      double squeal = std::sin(kTau * (1150 + 80 * std::sin(kTau * 7 * t)) * t);
      return static_cast<float>(0.3 * filter + 0.25 * squeal) * envelope(t, length, 0.03, 0.2);
    }
    case ClipSound::Park:
      // Notes overlap so that one rings into the next, and the last ends with the clip: 0.12 +
      // 0.33 = 0.45 s. Coin, win and fail are timed the same way, so a new length in kSeconds
      // means new note times here.
      return 0.6f * (note(t, 1046.5, 0, 0.25) + note(t, 1318.5, 0.12, 0.33));
    case ClipSound::Coin:
      return 0.55f * (note(t, 987.8, 0, 0.08) + note(t, 1318.5, 0.07, 0.23));
    case ClipSound::Win:
      return 0.5f * (note(t, 523.3, 0, 0.3) + note(t, 659.3, 0.18, 0.3) +
                     note(t, 784.0, 0.36, 0.3) + note(t, 1046.5, 0.54, 0.66));
    case ClipSound::Fail:
      return 0.5f *
             (note(t, 392.0, 0, 0.32) + note(t, 349.2, 0.28, 0.32) + note(t, 311.1, 0.56, 0.44));
    case ClipSound::Click:
      return static_cast<float>(0.6 * std::sin(kTau * 1800 * t) * std::exp(-60 * t)) *
             envelope(t, length, 0.001, 0.01);
    case ClipSound::Siren: {
      // The pitch swings 650..1250 Hz once a second (950 - 300 cos(2 pi t));
      // its phase is that integrated, so the 2 s loop ends where it began.
      double phase = kTau * (950 * t - 300 / kTau * std::sin(kTau * t));
      return static_cast<float>(0.35 * std::sin(phase) + 0.1 * square(phase));
    }
  }
  return 0;
}

}  // namespace

const char* ClipSoundName(ClipSound sound) {
  return kNames[static_cast<int>(sound)];
}

float ClipSoundSeconds(ClipSound sound) {
  return kSeconds[static_cast<int>(sound)];
}

std::vector<float> SynthesizeClip(ClipSound sound, int sampleRate) {
  const double length = ClipSoundSeconds(sound);
  // Rounding matters because 0.35f is slightly below 0.35: at 44100 Hz the product is about
  // 15434.9997, and cutting it off would lose a sample.
  const size_t count = static_cast<size_t>(std::lround(length * sampleRate));
  std::vector<float> out(count);
  Noise noise;
  float filter = 0;
  for (size_t i = 0; i < count; ++i) {
    // Time is worked out from the index instead of summed up, so rounding errors do not build up
    // over the clip.
    double t = static_cast<double>(i) / sampleRate;
    out[i] = std::clamp(sample(sound, t, length, noise, filter), -1.0f, 1.0f);
  }
  return out;
}

}  // namespace content
