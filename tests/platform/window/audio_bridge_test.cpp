// The world's audio sources drive the mixer: play, pause, stop, one-shots,
// mute, loops, sources that go, and the master listener.
#include "platform/window/audio_bridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/headless_runner.h"
#include "platform/world.h"

namespace {

// Tones standing in for a game's sounds: a second-long loop, a short click,
// a two-second loop and a 1.2 s tune.
platform::SoundLibrary testSounds() {
  platform::SoundLibrary sounds;
  const struct {
    const char* name;
    float seconds;
  } tones[] = {{"engine", 1}, {"click", 0.06f}, {"siren", 2}, {"win", 1.2f}};
  // Each generator copies its length, because the table is a local that is gone by the time a
  // sound is synthesised.
  for (const auto& t : tones)
    sounds.add({t.name, [seconds = t.seconds](int rate) {
                  // The sample count follows the rate: the 2 s siren at 44100 is 88200 samples.
                  std::vector<float> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
                  for (size_t i = 0; i < s.size(); ++i)
                    s[i] = 0.5f * std::sin(6.2831853f * 440 * static_cast<float>(i) /
                                           static_cast<float>(rate));
                  return s;
                }});
  return sounds;
}

// Members are built in this order and destroyed in reverse: the runner needs the world, the clip
// library needs the sounds and the bridge needs the clips.
struct AudioBridgeTest : ::testing::Test {
  platform::World world;
  platform::HeadlessRunner run{world};
  platform::SoundLibrary sounds = testSounds();
  platform::ClipLibrary clips{sounds};
  platform::AudioMixer mixer;
  platform::AudioBridge bridge{clips};

  platform::AudioSource* source(const char* clip) {
    auto* s = world.CreateObject("Speaker")->AddComponent<platform::AudioSource>();
    s->clip = {clip, 1};
    return s;
  }
  // One frame of the game, then the bridge, then some sound.
  float loudness(int frames = 2048) {
    // The order matters. The step lets the game's changes take effect, sync carries the sources'
    // state to the mixer, and only then can the rendered sound show it. The result is the peak
    // over both channels.
    run.step();
    bridge.sync(world, mixer);
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.render(out.data(), frames);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    return peak;
  }
};

TEST_F(AudioBridgeTest, APlayingSourceSoundsUntilItIsPausedAndAgainWhenUnpaused) {
  auto* s = source("engine");
  s->loop = true;
  EXPECT_EQ(loudness(), 0);
  s->Play();
  EXPECT_GT(loudness(), 0.05f);
  s->Pause();
  EXPECT_EQ(loudness(), 0);
  s->UnPause();
  EXPECT_GT(loudness(), 0.05f);
  s->Stop();
  EXPECT_EQ(loudness(), 0);
  EXPECT_EQ(mixer.voiceCount(), 1u) << "held, not dropped, while the source lives";
}

TEST_F(AudioBridgeTest, ASourcePlayingWhenFirstSeenStarts) {
  auto* s = source("siren");
  s->loop = true;
  // Play comes before the bridge has ever seen this source, so the voice must start from the state
  // found at the first sync.
  s->Play();
  EXPECT_GT(loudness(), 0.05f);
}

TEST_F(AudioBridgeTest, MuteAndVolumeFollowTheSource) {
  auto* s = source("engine");
  s->loop = true;
  s->Play();
  const float full = loudness();
  s->volume = 0.25f;
  // A 440 Hz cycle is about 100 samples at 44100, so 2048 frames hold some twenty cycles and the
  // peaks of two renders can be compared. The tolerance covers small differences between them.
  EXPECT_NEAR(loudness(), full * 0.25f, full * 0.08f);
  s->mute = true;
  EXPECT_EQ(loudness(), 0);
}

TEST_F(AudioBridgeTest, OneShotsEachAddAVoiceThatEnds) {
  auto* s = source("engine");
  s->PlayOneShot({"click", 0.06f});
  // 64 frames are about 1.5 ms, long enough to pass a crest of the tone but far shorter than the
  // click, so its voice is still there to be counted. The source itself never plays and adds none.
  EXPECT_GT(loudness(64), 0.05f);
  EXPECT_EQ(mixer.voiceCount(), 1u);
  // The click is over after its 0.06 s.
  loudness(44100 / 10);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioBridgeTest, ASourceThatIsDestroyedDeactivatedOrDisabledFallsSilent) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    auto* s = source("engine");
    s->loop = true;
    s->Play();
    ASSERT_GT(loudness(), 0.05f);
    if (how == 0) world.Destroy(&s->gameObject());
    if (how == 1) s->gameObject().SetActive(false);
    if (how == 2) s->setEnabled(false);
    // One pass is left for the change to reach the mixer; the next must be fully silent. No
    // tracked source may remain either, or it would carry over into the following round.
    loudness();
    EXPECT_EQ(loudness(), 0);
    EXPECT_EQ(bridge.trackedSources(), 0u);
  }
}

TEST_F(AudioBridgeTest, TheMasterListenerScalesAndPausesEverything) {
  auto* s = source("engine");
  s->loop = true;
  s->Play();
  const float full = loudness();
  world.audioListener().volume = 0.5f;
  EXPECT_NEAR(loudness(), full * 0.5f, full * 0.15f);
  world.audioListener().pause = true;
  EXPECT_EQ(loudness(), 0);
  // Lifting the pause is enough to bring the sound back, with no new Play on the source.
  world.audioListener().pause = false;
  EXPECT_GT(loudness(), 0);
}

TEST_F(AudioBridgeTest, PlayAgainRestartsTheSourcesVoice) {
  auto* s = source("win");
  s->Play();
  loudness(44100);  // one second of the 1.2 s tune
  EXPECT_EQ(mixer.voiceCount(), 1u);
  // The tune is 52920 frames at 44100. The first render leaves 8820 of them, so it runs out during
  // this one.
  loudness(44100);
  EXPECT_EQ(mixer.voiceCount(), 0u) << "the tune ended";
  // The source's earlier voice has already ended, so the bridge has to start a new one for the
  // same source.
  s->Play();
  EXPECT_GT(loudness(), 0.05f);
}

}  // namespace
