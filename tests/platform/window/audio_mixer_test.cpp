// Mixing: voices sum at their volume under the master volume; pauses hold
// their place; one-shots and non-looping voices end, loops wrap; pitch is speed.
#include "platform/window/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using platform::AudioMixer;
using platform::VoiceSettings;

namespace {

platform::ClipSamples constant(float value, size_t n) {
  return std::make_shared<const std::vector<float>>(n, value);
}

platform::ClipSamples ramp(size_t n) {
  std::vector<float> s(n);
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<float>(i) / static_cast<float>(n);
  return std::make_shared<const std::vector<float>>(std::move(s));
}

// The buffer starts at 99, so a sample the mixer fails to write stands out, even where silence is
// expected. Frames are interleaved pairs: frame f has its left sample at 2 * f.
std::vector<float> render(AudioMixer& m, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2, 99);
  m.render(out.data(), frames);
  return out;
}

// A factor in each expected level below that is neither silent nor clipped.
constexpr float kGain = AudioMixer::kHeadroom;

TEST(AudioMixer, AVoiceSoundsAtItsVolumeTimesTheMasterOnBothChannels) {
  AudioMixer m;
  // The settings are volume, pitch, loop and paused, in that order.
  m.play(1, constant(0.5f, 1000), {0.8f, 1, false, false});
  auto out = render(m, 4);
  EXPECT_FLOAT_EQ(out[0], 0.5f * 0.8f * kGain);
  EXPECT_FLOAT_EQ(out[1], out[0]);
  m.setMaster(0.5f, false);
  EXPECT_FLOAT_EQ(render(m, 4)[0], 0.5f * 0.8f * 0.5f * kGain);
}

TEST(AudioMixer, VoicesAddUpAndTheSumIsClipped) {
  AudioMixer m;
  m.play(1, constant(0.9f, 100), {});
  m.play(2, constant(0.9f, 100), {});
  EXPECT_FLOAT_EQ(render(m, 1)[0], 1.0f);
  // The two earlier voices still sound, so the sum is 1.8 - 4 = -2.2 before gain, enough to reach
  // the lower limit.
  m.oneShot(constant(-1, 100), 1, 1);
  m.oneShot(constant(-1, 100), 1, 1);
  m.oneShot(constant(-1, 100), 1, 1);
  m.oneShot(constant(-1, 100), 1, 1);
  EXPECT_FLOAT_EQ(render(m, 1)[0], -1.0f);
}

TEST(AudioMixer, TheMasterPauseSilencesEverythingAndHoldsEachVoiceWhereItWas) {
  AudioMixer m;
  m.play(1, ramp(100), {});
  // Uses up samples 0 to 9. The 20 paused frames must not move the position.
  render(m, 10);
  m.setMaster(1, true);
  auto paused = render(m, 20);
  for (float v : paused) EXPECT_EQ(v, 0);
  m.setMaster(1, false);
  EXPECT_FLOAT_EQ(render(m, 1)[0], 0.10f * kGain) << "goes on at sample 10";
}

TEST(AudioMixer, APausedVoiceWaitsAndAStoppedOneIsGone) {
  AudioMixer m;
  m.play(1, ramp(100), {});
  render(m, 30);
  // Changing the settings keeps the position, unlike play: the voice resumes at sample 30 after
  // five paused frames.
  m.set(1, {1, 1, false, true});
  EXPECT_EQ(render(m, 5)[0], 0);
  m.set(1, {1, 1, false, false});
  EXPECT_FLOAT_EQ(render(m, 1)[0], 0.30f * kGain);
  m.stop(1);
  EXPECT_FALSE(m.has(1));
  EXPECT_EQ(render(m, 1)[0], 0);
}

TEST(AudioMixer, PlayingAgainRestartsFromTheBeginning) {
  AudioMixer m;
  m.play(1, ramp(100), {});
  render(m, 50);
  m.play(1, ramp(100), {});
  // The same key replaces its voice rather than adding a second one.
  EXPECT_EQ(m.voiceCount(), 1u);
  EXPECT_FLOAT_EQ(render(m, 1)[0], 0);
}

TEST(AudioMixer, ANonLoopingVoiceEndsWithItsClipAndALoopWraps) {
  AudioMixer m;
  m.play(1, constant(0.5f, 10), {1, 1, false, false});
  m.play(2, constant(0.25f, 10), {1, 1, true, false});
  auto out = render(m, 15);
  // Frame 9 is the last sample of both clips, 0.5 + 0.25. By frame 12 the loop has wrapped to its
  // sample 2 and sounds alone.
  EXPECT_FLOAT_EQ(out[2 * 9], 0.75f * kGain);
  EXPECT_FLOAT_EQ(out[2 * 12], 0.25f * kGain);
  EXPECT_FALSE(m.has(1));
  EXPECT_TRUE(m.has(2));
}

TEST(AudioMixer, PitchIsPlaybackSpeed) {
  AudioMixer m;
  m.play(1, ramp(100), {1, 2, false, false});
  auto out = render(m, 60);
  // At double speed frame 10 reads sample 20, and the clip is used up after 50 frames.
  EXPECT_FLOAT_EQ(out[2 * 10], 0.20f * kGain);
  EXPECT_EQ(out[2 * 55], 0) << "a double-speed clip of 100 samples is over after 50";
  EXPECT_FALSE(m.has(1));
}

TEST(AudioMixer, OneShotsPlayBesideTheVoicesAndEnd) {
  AudioMixer m;
  m.oneShot(constant(0.5f, 4), 1, 1);
  EXPECT_EQ(m.voiceCount(), 1u);
  render(m, 10);
  EXPECT_EQ(m.voiceCount(), 0u);
  // Key 0 is no voice of its own: stop and set leave one-shots alone.
  m.oneShot(constant(0.5f, 100), 1, 1);
  m.stop(0);
  // Volume 0 and paused would silence the one-shot if key 0 reached it; it still plays at full
  // level.
  m.set(0, {0, 1, false, true});
  EXPECT_FLOAT_EQ(render(m, 1)[0], 0.5f * kGain);
}

}  // namespace
