#include "platform/window/audio_bridge.h"

#include <algorithm>

#include "platform/audio.h"
#include "platform/world.h"

namespace platform {
namespace {
// One-shots asked for in a single frame beyond this many are not repeated.
constexpr int kMaxOneShotsPerFrame = 3;

VoiceSettings settingsOf(const AudioSource& s) {
  return {s.mute ? 0.0f : s.volume, s.pitch, s.loop, !s.isPlaying()};
}
}  // namespace

void AudioBridge::sync(World& world, AudioMixer& mixer) {
  ++frame_;
  for (AudioSource* s : world.FindObjectsOfType<AudioSource>()) {
    if (!s->enabled()) continue;
    auto [it, fresh] = tracked_.try_emplace(s);
    Tracked& t = it->second;
    if (fresh || !t.source) {
      // A new source at the address of one that went: the old voice ends.
      if (!fresh) mixer.stop(t.key);
      // A source met for the first time starts if it is already playing.
      t = Tracked{s, nextKey_++, 0, 0, frame_};
    }
    t.seenFrame = frame_;
    if (s->playCount() != t.plays) {
      t.plays = s->playCount();
      if (s->isPlaying()) mixer.play(t.key, clips_.samples(s->clip.name), settingsOf(*s));
    } else {
      mixer.set(t.key, settingsOf(*s));
    }
    const int shots = std::min(s->oneShotCount() - t.oneShots, kMaxOneShotsPerFrame);
    for (int i = 0; i < shots; ++i)
      mixer.oneShot(clips_.samples(s->lastOneShot().name), s->mute ? 0.0f : s->volume, s->pitch);
    t.oneShots = s->oneShotCount();
  }
  // Sources not seen this frame are gone, inactive or disabled: silence them.
  std::erase_if(tracked_, [&](const auto& kv) {
    if (kv.second.seenFrame == frame_ && kv.second.source) return false;
    mixer.stop(kv.second.key);
    return true;
  });
  const AudioListener& l = world.audioListener();
  mixer.setMaster(l.volume, l.pause);
}

}  // namespace platform
