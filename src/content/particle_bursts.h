#pragma once
// The game's particle bursts as quads, from the seconds since their Play:
// a vehicle's hit, the hammer's explosion and an emoji popping up.
#include <cstdint>
#include <vector>

#include "platform/particle_library.h"

namespace content {

// Sparks flying out and falling, and grey puffs: the hit of a vehicle.
void HitBurst(platform::Vec3 origin, float age, const platform::Color& tint, uint32_t seed,
              std::vector<platform::ParticleQuad>& out);
// A fireball that turns to smoke, with debris sparks: the hammer's blow.
void ExplosionBurst(platform::Vec3 origin, float age, const platform::Color& tint, uint32_t seed,
                    std::vector<platform::ParticleQuad>& out);
// Bright flakes thrown out from the origin in every direction, drifting and
// fading over 1.6 s: the win's confetti, seen close in front of a camera.
void ConfettiBurst(platform::Vec3 origin, float age, uint32_t seed,
                   std::vector<platform::ParticleQuad>& out);
// A face that pops up over its object and fades over `duration` seconds.
void EmojiPop(platform::Vec3 origin, float age, float duration, platform::ParticleShape face,
              std::vector<platform::ParticleQuad>& out);

}  // namespace content
