/*
 * Computes the quads of short particle effects afresh from their age and appends them to the
 * caller's list. Nothing is stored between frames: in the seeded bursts hash01 gives a particle
 * the same life, speed and direction whenever seed and index are the same, so it moves smoothly as
 * age grows. Particles past their life are skipped, and a finished effect adds nothing. The
 * explosion reuses the hit burst for its debris.
 */
#include "content/particle_bursts.h"

#include <algorithm>
#include <cmath>

namespace content {

using platform::Color;
using platform::ParticleQuad;
using platform::ParticleShape;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kGravity = 9.81f;  // metres per second squared

// A repeatable pseudo-random number in [0, 1) for particle `i`, draw `k`.
float hash01(uint32_t seed, uint32_t i, uint32_t k) {
  // Unsigned overflow wraps, which the mixing relies on. Particle and draw number have their own
  // multipliers, so neighbouring values give unrelated results.
  uint32_t h = seed * 0x9E3779B1u ^ (i + 0x7F4A7C15u) * 0x85EBCA77u ^ (k + 1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // A float holds 24 bits exactly, so the largest result is 0xFFFFFF / 0x1000000, still below 1.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

// Gives a unit vector whose y lies between minUp and 1; a negative minUp lets some point slightly
// down. Draws 10 and 11 are used here, so callers need other draw numbers for values that should
// not follow the direction.
Vec3 randomDirection(uint32_t seed, uint32_t i, float minUp) {
  float az = 2 * platform::kPi * hash01(seed, i, 10);
  float y = minUp + (1 - minUp) * hash01(seed, i, 11);
  float r = std::sqrt(std::max(0.0f, 1 - y * y));
  return {r * std::cos(az), y, r * std::sin(az)};
}

}  // namespace

// Sparks flying out and falling, and grey puffs: the hit of a vehicle.
void HitBurst(Vec3 origin, float age, const Color& tint, uint32_t seed,
              std::vector<ParticleQuad>& out) {
  for (uint32_t i = 0; i < 16; ++i) {
    float life = 0.35f + 0.25f * hash01(seed, i, 1);
    // Skipping spent sparks also keeps t below 1, so alpha and size stay positive further down.
    if (age >= life) continue;
    float t = age / life;
    Vec3 v = randomDirection(seed, i, 0.1f) * (3.0f + 3.0f * hash01(seed, i, 2));
    // Straight flight less the fall of half g times age squared: after 0.3 s a spark has dropped
    // 0.44 m.
    Vec3 p = origin + v * age - Vec3{0, 0.5f * kGravity * age * age, 0};
    Color c = platform::Lerp(Color{1, 0.95f, 0.7f, 1}, tint, t);
    c.a = 1 - t;
    out.push_back({p, Vec2{0.09f * (1 - t) + 0.02f}, c, ParticleShape::Spark, true});
  }
  for (uint32_t i = 0; i < 5; ++i) {
    float life = 0.7f + 0.3f * hash01(seed, i, 3);
    if (age >= life) continue;
    float t = age / life;
    // The offset of 100 keeps the puffs from flying in the same directions as sparks 0 to 15.
    Vec3 drift = randomDirection(seed, i + 100, 0.3f) * 0.8f;
    Vec3 p = origin + drift * age + Vec3{0, 0.6f * age, 0};
    out.push_back({p, Vec2{0.25f + 0.6f * t}, Color{0.75f, 0.75f, 0.75f, 0.55f * (1 - t)},
                   ParticleShape::Soft, false});
  }
}

void ConfettiBurst(Vec3 origin, float age, uint32_t seed, std::vector<ParticleQuad>& out) {
  static const Color kFlakes[] = {{1, 0.3f, 0.3f, 1},  {1, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1, 1},
                                  {0.4f, 1, 0.45f, 1}, {1, 0.5f, 0.9f, 1},  {1, 1, 1, 1}};
  constexpr uint32_t kCount = 90;
  for (uint32_t i = 0; i < kCount; ++i) {
    const float life = 1.1f + 0.5f * hash01(seed, i, 1);
    if (age >= life) continue;
    // The reach below eases out with t: at half its life a flake has covered 1 - 0.25 = 75 % of
    // its distance.
    const float t = age / life;
    // Fast out, then slowed by the air.
    const float reach = (2.5f + 2.5f * hash01(seed, i, 2)) * (1 - (1 - t) * (1 - t));
    const Vec3 p = origin + randomDirection(seed, i, 0.0f) * reach;
    Color c = kFlakes[i % (sizeof kFlakes / sizeof kFlakes[0])];
    // Opaque for the first 70 % of its life, then a linear fade: at t 0.85 alpha is 0.5.
    c.a = t < 0.7f ? 1 : (1 - t) / 0.3f;
    // Flakes flutter: their width swings as they turn.
    const float flutter = 0.5f + 0.5f * std::abs(std::sin(age * 9 + static_cast<float>(i)));
    out.push_back({p, Vec2{0.09f * flutter + 0.03f, 0.12f}, c, ParticleShape::Soft, false});
  }
}

// A fireball that turns to smoke, with debris sparks: the hammer's blow.
void ExplosionBurst(Vec3 origin, float age, const Color& tint, uint32_t seed,
                    std::vector<ParticleQuad>& out) {
  const Color hot{1, 0.92f, 0.45f, 1}, smoke{0.25f, 0.23f, 0.22f, 1};
  for (uint32_t i = 0; i < 28; ++i) {
    float life = 0.6f + 0.5f * hash01(seed, i, 1);
    if (age >= life) continue;
    float t = age / life;
    Vec3 dir = randomDirection(seed, i, -0.2f);
    // The distance below is the integral of speed * exp(-3 * age), so it stays under speed / 3: at
    // most 4 / 3 = 1.33 m, before the steady rise is added.
    float speed = 1.5f + 2.5f * hash01(seed, i, 2);
    // Drag: the blob slows as it spreads.
    float travelled = speed * (1 - std::exp(-3 * age)) / 3;
    Vec3 p = origin + dir * travelled + Vec3{0, 0.8f * age, 0};
    Color c =
        t < 0.5f ? platform::Lerp(hot, tint, t * 2) : platform::Lerp(tint, smoke, (t - 0.5f) * 2);
    c.a = 0.9f * (1 - t * t);
    // The last flag is set in the hot first half and cleared at t 0.5, just where the colour
    // passes tint and heads for smoke.
    out.push_back({p, Vec2{0.5f + 0.9f * t}, c, ParticleShape::Soft, t < 0.5f});
  }
  // The changed seed gives the debris its own draws; with the same one, spark i would leave in the
  // same compass direction as blob i.
  HitBurst(origin, age, tint, seed ^ 0xABCDu, out);
}

void EmojiPop(Vec3 origin, float age, float duration, ParticleShape face,
              std::vector<ParticleQuad>& out) {
  // Leaving here keeps t below 1, and at age 0 a duration of 0 returns before the division.
  if (age >= duration) return;
  float t = age / duration;
  // Pops in over the first quarter second with a small overshoot.
  float grow = std::min(1.0f, age / 0.25f);
  float pop = 1 + 0.25f * std::sin(platform::kPi * grow) * (1 - grow * 0.3f);
  float scale = grow * pop;
  // Full alpha for three quarters of the duration, then down to nothing: at t 0.875 it is 0.5.
  float fade = t > 0.75f ? (1 - t) / 0.25f : 1;
  Vec3 p = origin + Vec3{0, 0.6f + 0.7f * t, 0};
  out.push_back({p, Vec2{0.55f * scale}, Color{1, 1, 1, fade}, face, false});
}

}  // namespace content
