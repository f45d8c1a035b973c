#pragma once
// The game's particle effects in a world's particle library: the hit (also
// drawn for any effect name without a look of its own), the explosion, the
// win's confetti, the emoji faces and the tyre trail.
#include "platform/particle_library.h"
#include "platform/render.h"

namespace content {

// Seconds a trail mark stays.
inline constexpr double kTrailLife = 1.2;
// Seconds between trail marks.
inline constexpr double kTrailStep = 0.035;

void RegisterGameEffects(platform::ParticleLibrary& library);

// The face an emoji effect shows: by name, else angry when its colour is red.
platform::ParticleShape EmojiShapeFor(const platform::ParticleSystem& system);

}  // namespace content
