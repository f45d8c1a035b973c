/*
 * Finds the first haptic device that can rumble and plays fixed pulses on it. The object owns the
 * device handle and one reference to SDL's haptic subsystem, and its destructor releases both.
 */
#include "platform/window/sdl_haptics.h"

#include <SDL.h>

namespace platform {
namespace {
// A medium impact: half strength for 40 ms.
constexpr float kMediumStrength = 0.5f;
constexpr Uint32 kMediumMilliseconds = 40;
}  // namespace

std::shared_ptr<SdlHaptics> SdlHaptics::OpenFirst() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
      return std::shared_ptr<SdlHaptics>(new SdlHaptics(h));
    SDL_HapticClose(h);
  }
  // No object exists to give back the subsystem reference taken above, so it is released here.
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

SdlHaptics::~SdlHaptics() {
  SDL_HapticClose(device_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHaptics::MediumImpact() {
  return SDL_HapticRumblePlay(device_, kMediumStrength, kMediumMilliseconds) == 0;
}

}  // namespace platform
