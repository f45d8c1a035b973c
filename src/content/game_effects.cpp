/*
 * Registers the game's particle effects, each as a name with a function that turns a moment of its
 * play into quads. Bursts get a frame with origin, age and seed and pass it on to the drawing
 * functions of particle_bursts.h; the trail is drawn mark by mark instead. The functions here keep
 * no state between frames.
 */
#include "content/game_effects.h"

#include <string>

#include "content/look_names.h"
#include "content/particle_bursts.h"

namespace content {
namespace {

using platform::BurstFrame;
using platform::ParticleQuad;
using platform::ParticleShape;
using platform::Vec2;
using platform::Vec3;

void trailMark(const platform::ParticleSystem& ps, Vec3 at, float age,
               std::vector<ParticleQuad>& out) {
  // The colour is a copy, so fading it leaves the system's own colour alone. At age 0 a mark has
  // 0.85 of the alpha and size 0.32; at age 0.5 it has 0.425 and 0.224; at age 1 it is invisible.
  platform::Color c = ps.color;
  c.a *= (1 - age) * 0.85f;
  out.push_back(
      {at + Vec3{0, 0.15f, 0}, Vec2{0.32f * (1 - 0.6f * age)}, c, ParticleShape::Soft, false});
}

void emoji(const BurstFrame& f, std::vector<ParticleQuad>& out) {
  EmojiPop(f.origin, f.age, f.duration, EmojiShapeFor(f.system), out);
}

}  // namespace

// The name decides before the colour, so a happy emoji stays happy even in red. For other names
// (0.9, 0.2, 0.2) is angry, while the yellow (1, 0.9, 0.2) is happy because its green is not below
// 0.5.
ParticleShape EmojiShapeFor(const platform::ParticleSystem& ps) {
  if (ps.effect == look_names::kEffectEmojiAngry) return ParticleShape::FaceAngry;
  if (ps.effect == look_names::kEffectEmojiHappy) return ParticleShape::FaceHappy;
  const platform::Color& c = ps.color;
  return c.r > 0.6f && c.g < 0.5f && c.b < 0.5f ? ParticleShape::FaceAngry
                                                : ParticleShape::FaceHappy;
}

namespace {

// A burst effect: its name and how it draws a frame of a play.
platform::ParticleEffect burstEffect(const char* name,
                                     decltype(platform::ParticleEffect::burst) burst) {
  platform::ParticleEffect e;
  e.name = name;
  e.burst = std::move(burst);
  return e;
}

}  // namespace

void RegisterGameEffects(platform::ParticleLibrary& library) {
  library.add(
      burstEffect(look_names::kEffectHit, [](const BurstFrame& f, std::vector<ParticleQuad>& out) {
        HitBurst(f.origin, f.age, f.system.color, f.seed, out);
      }));
  library.add(burstEffect(look_names::kEffectExplosion,
                          [](const BurstFrame& f, std::vector<ParticleQuad>& out) {
                            ExplosionBurst(f.origin, f.age, f.system.color, f.seed, out);
                          }));
  library.add(burstEffect(look_names::kEffectConfetti,
                          [](const BurstFrame& f, std::vector<ParticleQuad>& out) {
                            ConfettiBurst(f.origin, f.age, f.seed, out);
                          }));
  // The three names share one function, which picks the face from the playing system on each
  // frame.
  for (const char* name :
       {look_names::kEffectEmoji, look_names::kEffectEmojiHappy, look_names::kEffectEmojiAngry})
    library.add(burstEffect(name, emoji));
  platform::ParticleEffect trail;
  trail.name = look_names::kEffectTrail;
  // With a mark every 0.035 s that stays 1.2 s, a steady trail shows about 34 marks at once.
  trail.trailStep = kTrailStep;
  trail.trailLife = kTrailLife;
  trail.mark = trailMark;
  library.add(std::move(trail));
  library.setFallback(look_names::kEffectHit);
}

}  // namespace content
