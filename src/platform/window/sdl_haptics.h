#pragma once
// Haptic pulses through SDL's haptic API, when the machine has a device
// that rumbles (a phone's vibrator, a game pad).
#include <memory>

#include "platform/haptics.h"

struct _SDL_Haptic;

namespace platform {

class SdlHaptics : public HapticsDevice {
 public:
  // The first rumbling device, or null when there is none.
  static std::shared_ptr<SdlHaptics> OpenFirst();
  ~SdlHaptics() override;
  bool MediumImpact() override;

 private:
  explicit SdlHaptics(_SDL_Haptic* device) : device_(device) {}
  _SDL_Haptic* device_;
};

}  // namespace platform
