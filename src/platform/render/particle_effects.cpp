/*
 * Turns the enabled particle systems into this frame's quads. For each one, update finds its kept
 * state, takes a changed play count as a new start, looks up the effect and passes it to trail or
 * emit. A burst is recomputed from its start time and seed alone, whereas a trail is built from
 * marks laid by earlier updates, so skipped updates leave gaps in it.
 */
#include "platform/render/particle_effects.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {
namespace {

// Shortest duration of a burst, seconds.
constexpr float kMinDuration = 0.05f;

// Constant through one play, so a burst recomputed each frame keeps its pattern; the play count
// varies it between plays.
uint32_t seedOf(const ParticleSystem& ps, int plays) {
  return static_cast<uint32_t>(std::hash<std::string>{}(ps.gameObject().name)) ^
         static_cast<uint32_t>(plays * 7919);
}

}  // namespace

void ParticleEffects::update(World& world, std::vector<ParticleQuad>& out) {
  const double now = world.time().time;
  const ParticleLibrary& library = ParticleLibrary::of(world);
  // Runs before the lookups because states are keyed by address: a new system at a reused address
  // would otherwise inherit the old one's trail and play count.
  std::erase_if(states_, [](const auto& kv) { return !kv.second.system; });
  for (ParticleSystem* ps : world.FindObjectsOfType<ParticleSystem>()) {
    if (!ps->enabled()) continue;
    State& s = states_[ps];
    if (!s.system) s.system = ps;
    if (ps->playCount() != s.plays) {
      s.plays = ps->playCount();
      s.startedAt = now;
      s.seed = seedOf(*ps, s.plays);
    }
    const ParticleEffect* effect = library.find(ps->effect);
    if (!effect) {
      if (unknown_.insert(ps->effect).second)
        Debug::LogError("particles: no effect is named \"" + ps->effect + "\"; nothing is drawn");
      continue;
    }
    if (effect->isTrail())
      trail(*effect, *ps, s, now, out);
    else
      emit(*effect, *ps, s, now, out);
  }
}

void ParticleEffects::trail(const ParticleEffect& effect, const ParticleSystem& ps, State& s,
                            double now, std::vector<ParticleQuad>& out) {
  const Vec3 origin = ps.transform().position();
  // Stopping only ends the laying of marks; those already laid still age out below.
  if (ps.isPlaying() && (s.trail.empty() || now - s.trail.back().at >= effect.trailStep))
    s.trail.push_back({origin, now});
  while (!s.trail.empty() && now - s.trail.front().at > effect.trailLife) s.trail.pop_front();
  if (!effect.mark) return;
  for (const auto& m : s.trail)
    effect.mark(ps, m.position, static_cast<float>((now - m.at) / effect.trailLife), out);
}

void ParticleEffects::emit(const ParticleEffect& effect, const ParticleSystem& ps, State& s,
                           double now, std::vector<ParticleQuad>& out) {
  if (s.plays == 0 || !effect.burst) return;
  float age = static_cast<float>(now - s.startedAt);
  const float duration = std::max(ps.duration, kMinDuration);
  // With duration 2, a looping system 5 s after its start gets age 1; when not playing, the age
  // grows on unwrapped. The minimum duration keeps the divisor above zero.
  if (ps.loop && ps.isPlaying()) age = std::fmod(age, duration);
  effect.burst({ps, ps.transform().position(), age, duration, s.seed}, out);
}

}  // namespace platform
