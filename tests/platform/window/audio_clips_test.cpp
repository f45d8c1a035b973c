// The clip cache over the sound library: a clip plays the sound of its own
// name, else the one the library's matcher names, else the fallback (logged
// once), else silence; each sound is synthesised once, at the cache's rate.
#include "platform/window/audio_clips.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

struct ClipCacheTest : ::testing::Test {
  platform::SoundLibrary sounds;
  int synthesised = 0;

  // A sound `seconds` long whose every sample is `level`.
  void add(const char* name, float level, float seconds = 0.1f) {
    sounds.add({name, [this, level, seconds](int rate) {
                  ++synthesised;
                  return std::vector<float>(static_cast<size_t>(seconds * rate), level);
                }});
  }
};

TEST_F(ClipCacheTest, AClipPlaysItsOwnSoundThenTheMatchedOneSynthesisedOnceAtTheRate) {
  add("bell", 0.5f);
  add("drum", 0.25f);
  sounds.setMatcher([](std::string_view clip) {
    return clip.find("Drum") != std::string_view::npos ? "drum" : "";
  });
  platform::ClipLibrary clips(sounds, 8000);
  const auto bell = clips.samples("bell");
  ASSERT_TRUE(bell);
  EXPECT_EQ(bell->size(), 800u);
  EXPECT_EQ(bell->front(), 0.5f);
  EXPECT_EQ(clips.samples("BigDrumRoll"), clips.samples("drum"));
  EXPECT_EQ(clips.samples("bell"), bell) << "shared, not synthesised again";
  EXPECT_EQ(synthesised, 2);
}

TEST_F(ClipCacheTest, AnUnknownClipPlaysTheFallbackOrSilenceAndIsLoggedOnce) {
  testing_support::LogCapture log;
  add("bell", 0.5f);
  {
    platform::ClipLibrary clips(sounds);
    const auto silence = clips.samples("mystery");
    ASSERT_TRUE(silence);
    EXPECT_TRUE(silence->empty());
  }
  sounds.setFallback("bell");
  platform::ClipLibrary clips(sounds);
  EXPECT_EQ(clips.samples("mystery"), clips.samples("bell"));
  clips.samples("mystery");
  EXPECT_EQ(log.count(platform::LogLevel::Plain), 2) << "once per cache and name";
  EXPECT_TRUE(log.contains("\"mystery\""));
}

}  // namespace
