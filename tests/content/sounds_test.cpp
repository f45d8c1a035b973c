// The game's synthesised sounds: one per name the game uses, of the
// documented length, audible, inside -1..1, without clicks, the loops
// seamless, and clip names matched to them by their words.
#include <gtest/gtest.h>

#include <cmath>

#include "content/game_sounds.h"
#include "platform/window/audio_clips.h"
#include "support/log_capture.h"

using content::ClipSound;

namespace {

// The square root of the mean square, so {0.5, -0.5} gives 0.5 although its plain mean is 0.
// Summing in double keeps small squares from being lost over many samples. An empty clip gives 0 /
// 0, a NaN, which fails the loudness check.
double rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

TEST(AudioClips, EverySoundHasItsLengthIsAudibleAndStaysInRange) {
  // The cast relies on the ClipSound values running from 0 to kClipSoundCount - 1 without gaps.
  for (int i = 0; i < content::kClipSoundCount; ++i) {
    const auto sound = static_cast<ClipSound>(i);
    SCOPED_TRACE(content::ClipSoundName(sound));
    const auto s = content::SynthesizeClip(sound, 44100);
    // Length is seconds times rate, rounded: 0.5 s at 44100 makes 22050 samples.
    EXPECT_EQ(s.size(), static_cast<size_t>(std::lround(content::ClipSoundSeconds(sound) * 44100)));
    EXPECT_GT(rms(s), 0.02);
    // A NaN fails this comparison too, and the assertion stops at the first bad sample instead of
    // reporting thousands.
    for (float v : s) ASSERT_TRUE(v >= -1 && v <= 1);
  }
}

TEST(AudioClips, OneShotsStartAndEndQuietly) {
  // A one-shot begins and ends in silence, so a first or last sample far from 0 would be heard as
  // a click. The two loops are left to the next test.
  for (ClipSound sound : {ClipSound::Horn, ClipSound::Hit, ClipSound::Skid, ClipSound::Park,
                          ClipSound::Coin, ClipSound::Win, ClipSound::Fail, ClipSound::Click}) {
    SCOPED_TRACE(content::ClipSoundName(sound));
    const auto s = content::SynthesizeClip(sound);
    EXPECT_LT(std::abs(s.front()), 0.05f);
    EXPECT_LT(std::abs(s.back()), 0.05f);
  }
}

TEST(AudioClips, TheLoopingSoundsJoinWithoutAJump) {
  for (ClipSound sound : {ClipSound::Engine, ClipSound::Siren}) {
    SCOPED_TRACE(content::ClipSoundName(sound));
    const auto s = content::SynthesizeClip(sound);
    // Across the seam the wave moves no more than between two inner samples.
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i)
      largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // When the clip repeats, the last sample is followed by the first, so that step is held to the
    // largest one inside: with 0.02 inside, the seam may jump 0.0201.
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep + 1e-4f);
  }
}

TEST(AudioClips, ClipNamesFindTheirSoundByTheWordsInThem) {
  // The rows cover matching regardless of case, several words for one sound (hit and crash, win
  // and complete), and names without a known word, which give no sound at all. The fallback to the
  // click is tested with ClipLibrary below.
  struct Case {
    const char* name;
    std::optional<ClipSound> sound;
  } cases[] = {
      {"engine", ClipSound::Engine},
      {"EngineLoop", ClipSound::Engine},
      {"horn", ClipSound::Horn},
      {"hitSound", ClipSound::Hit},
      {"CrashBig", ClipSound::Hit},
      {"skidSound", ClipSound::Skid},
      {"parkSound", ClipSound::Park},
      {"coin", ClipSound::Coin},
      {"win", ClipSound::Win},
      {"LevelComplete", ClipSound::Win},
      {"fail", ClipSound::Fail},
      {"WrongDesClip", ClipSound::Fail},
      {"click", ClipSound::Click},
      {"ButtonTap", ClipSound::Click},
      {"siren", ClipSound::Siren},
      {"whatever", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(content::ClipSoundForName(c.name), c.sound) << c.name;
}

TEST(ClipLibrary, SharesEachSoundAndPlaysTheClickForAnUnknownNameLoggingItOnce) {
  testing_support::LogCapture log;
  platform::SoundLibrary sounds;
  // The sounds are registered before the clip library that draws on them is made.
  content::RegisterGameSounds(sounds);
  platform::ClipLibrary clips(sounds);
  EXPECT_EQ(clips.samples("hitSound"), clips.samples(content::ClipSoundName(ClipSound::Hit)));
  EXPECT_EQ(clips.samples("mystery"), clips.samples(content::ClipSoundName(ClipSound::Click)));
  // Asking a second time must add no line, so the count stays at 1. Names that are known must not
  // log at this level either.
  clips.samples("mystery");
  EXPECT_EQ(log.count(platform::LogLevel::Plain), 1);
  EXPECT_TRUE(log.contains("\"mystery\""));
}

}  // namespace
