#include "platform/render/particle_effects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/game_object.h"
#include "platform/render_variants.h"
#include "platform/world.h"

namespace platform {
namespace {

namespace rv = render_variants;
constexpr float kGravity = 9.81f;  // metres per second squared

// A repeatable pseudo-random number in [0, 1) for particle `i`, draw `k`.
float hash01(uint32_t seed, uint32_t i, uint32_t k) {
  uint32_t h = seed * 0x9E3779B1u ^ (i + 0x7F4A7C15u) * 0x85EBCA77u ^ (k + 1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

Vec3 randomDirection(uint32_t seed, uint32_t i, float minUp) {
  float az = 2 * kPi * hash01(seed, i, 10);
  float y = minUp + (1 - minUp) * hash01(seed, i, 11);
  float r = std::sqrt(std::max(0.0f, 1 - y * y));
  return {r * std::cos(az), y, r * std::sin(az)};
}

// Sparks flying out and falling, and grey puffs: the hit of a vehicle.
void hitBurst(Vec3 origin, float age, const Color& tint, uint32_t seed,
              std::vector<ParticleQuad>& out) {
  for (uint32_t i = 0; i < 16; ++i) {
    float life = 0.35f + 0.25f * hash01(seed, i, 1);
    if (age >= life) continue;
    float t = age / life;
    Vec3 v = randomDirection(seed, i, 0.1f) * (3.0f + 3.0f * hash01(seed, i, 2));
    Vec3 p = origin + v * age - Vec3{0, 0.5f * kGravity * age * age, 0};
    Color c = lerp(Color{1, 0.95f, 0.7f, 1}, tint, t);
    c.a = 1 - t;
    out.push_back({p, Vec2{0.09f * (1 - t) + 0.02f}, c, ParticleShape::Spark, true});
  }
  for (uint32_t i = 0; i < 5; ++i) {
    float life = 0.7f + 0.3f * hash01(seed, i, 3);
    if (age >= life) continue;
    float t = age / life;
    Vec3 drift = randomDirection(seed, i + 100, 0.3f) * 0.8f;
    Vec3 p = origin + drift * age + Vec3{0, 0.6f * age, 0};
    out.push_back({p, Vec2{0.25f + 0.6f * t}, Color{0.75f, 0.75f, 0.75f, 0.55f * (1 - t)},
                   ParticleShape::Soft, false});
  }
}

// A fireball that turns to smoke, with debris sparks: the hammer's blow.
void explosionBurst(Vec3 origin, float age, const Color& tint, uint32_t seed,
                    std::vector<ParticleQuad>& out) {
  const Color hot{1, 0.92f, 0.45f, 1}, smoke{0.25f, 0.23f, 0.22f, 1};
  for (uint32_t i = 0; i < 28; ++i) {
    float life = 0.6f + 0.5f * hash01(seed, i, 1);
    if (age >= life) continue;
    float t = age / life;
    Vec3 dir = randomDirection(seed, i, -0.2f);
    float speed = 1.5f + 2.5f * hash01(seed, i, 2);
    // Drag: the blob slows as it spreads.
    float travelled = speed * (1 - std::exp(-3 * age)) / 3;
    Vec3 p = origin + dir * travelled + Vec3{0, 0.8f * age, 0};
    Color c = t < 0.5f ? lerp(hot, tint, t * 2) : lerp(tint, smoke, (t - 0.5f) * 2);
    c.a = 0.9f * (1 - t * t);
    out.push_back({p, Vec2{0.5f + 0.9f * t}, c, ParticleShape::Soft, t < 0.5f});
  }
  hitBurst(origin, age, tint, seed ^ 0xABCDu, out);
}

void emojiPop(Vec3 origin, float age, float duration, ParticleShape face,
              std::vector<ParticleQuad>& out) {
  if (age >= duration) return;
  float t = age / duration;
  // Pops in over the first quarter second with a small overshoot.
  float grow = std::min(1.0f, age / 0.25f);
  float pop = 1 + 0.25f * std::sin(kPi * grow) * (1 - grow * 0.3f);
  float scale = grow * pop;
  float fade = t > 0.75f ? (1 - t) / 0.25f : 1;
  Vec3 p = origin + Vec3{0, 0.6f + 0.7f * t, 0};
  out.push_back({p, Vec2{0.55f * scale}, Color{1, 1, 1, fade}, face, false});
}

uint32_t seedOf(const ParticleSystem& ps, int plays) {
  return static_cast<uint32_t>(std::hash<std::string>{}(ps.gameObject().name)) ^
         static_cast<uint32_t>(plays * 7919);
}

}  // namespace

ParticleShape EmojiShapeFor(const ParticleSystem& ps) {
  if (ps.effect == rv::kEffectEmojiAngry) return ParticleShape::FaceAngry;
  if (ps.effect == rv::kEffectEmojiHappy) return ParticleShape::FaceHappy;
  const Color& c = ps.color;
  return c.r > 0.6f && c.g < 0.5f && c.b < 0.5f ? ParticleShape::FaceAngry
                                                : ParticleShape::FaceHappy;
}

void ParticleEffects::update(World& world, std::vector<ParticleQuad>& out) {
  const double now = world.time().time;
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
    emit(*ps, s, now, out);
  }
}

void ParticleEffects::emit(const ParticleSystem& ps, State& s, double now,
                           std::vector<ParticleQuad>& out) {
  const Vec3 origin = ps.transform().position();
  if (ps.effect == rv::kEffectTrail) {
    if (ps.isPlaying() && (s.trail.empty() || now - s.trail.back().at >= kTrailStep))
      s.trail.push_back({origin, now});
    while (!s.trail.empty() && now - s.trail.front().at > kTrailLife) s.trail.pop_front();
    for (const auto& m : s.trail) {
      float t = static_cast<float>((now - m.at) / kTrailLife);
      Color c = ps.color;
      c.a *= (1 - t) * 0.85f;
      out.push_back({m.position + Vec3{0, 0.15f, 0}, Vec2{0.32f * (1 - 0.6f * t)}, c,
                     ParticleShape::Soft, false});
    }
    return;
  }
  if (s.plays == 0) return;
  float age = static_cast<float>(now - s.startedAt);
  const float duration = std::max(ps.duration, 0.05f);
  if (ps.loop && ps.isPlaying()) age = std::fmod(age, duration);
  if (ps.effect == rv::kEffectExplosion) {
    explosionBurst(origin, age, ps.color, s.seed, out);
  } else if (ps.effect == rv::kEffectEmoji || ps.effect == rv::kEffectEmojiHappy ||
             ps.effect == rv::kEffectEmojiAngry) {
    emojiPop(origin, age, duration, EmojiShapeFor(ps), out);
  } else {
    // The hit effect, and the look of any effect without a name of its own.
    hitBurst(origin, age, ps.color, s.seed, out);
  }
}

}  // namespace platform
