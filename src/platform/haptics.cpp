/*
 * Passes a medium pulse to the world's shared device, or logs a line when there is none or it
 * refuses.
 */
#include "platform/haptics.h"

#include "platform/log.h"
#include "platform/world.h"

namespace platform::Haptics {

void MediumImpact(World& world) {
  auto device = world.shared<HapticsDevice>();
  if (device && device->MediumImpact()) return;
  Debug::Log(device ? "haptics: the device refused a medium-impact pulse"
                    : "haptics: medium-impact pulse (no haptic device)");
}

}  // namespace platform::Haptics
