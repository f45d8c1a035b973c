#pragma once
// Haptic pulses. Game code asks for a pulse; the windowed front end installs
// the device that gives it (World::setShared<HapticsDevice>). Without one the
// request is only written to the log as a plain (debug) line.
namespace platform {

class World;

class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  // A short pulse of medium strength; false when the device refused it.
  virtual bool MediumImpact() = 0;
};

namespace Haptics {
// A medium-impact pulse on the world's device.
void MediumImpact(World& world);
}  // namespace Haptics

}  // namespace platform
