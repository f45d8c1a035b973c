// Haptic pulses: to the installed device, otherwise a debug line.
#include "platform/haptics.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/world.h"
#include "support/log_capture.h"

namespace {

// Counts each call, even a refused one, and answers with whatever the test has set.
struct FakeDevice : platform::HapticsDevice {
  int pulses = 0;
  bool accept = true;
  bool MediumImpact() override {
    ++pulses;
    return accept;
  }
};

TEST(Haptics, WithoutADeviceThePulseIsOnlyLoggedAtDebugLevel) {
  testing_support::LogCapture log;
  platform::World world;
  platform::Haptics::MediumImpact(world);
  EXPECT_TRUE(log.contains(platform::LogLevel::Plain, "no haptic device"));
  EXPECT_EQ(log.count(platform::LogLevel::Warning) + log.count(platform::LogLevel::Error), 0);
}

TEST(Haptics, AnInstalledDeviceGivesThePulse) {
  testing_support::LogCapture log;
  platform::World world;
  auto device = std::make_shared<FakeDevice>();
  // Stored under the interface type, named explicitly; deduced from the pointer it would be
  // FakeDevice. The test keeps its own share, so it can read the count and change the answer
  // later.
  world.setShared<platform::HapticsDevice>(device);
  platform::Haptics::MediumImpact(world);
  platform::Haptics::MediumImpact(world);
  EXPECT_EQ(device->pulses, 2);
  // An accepted pulse logs nothing. This has to come before the refusal below, which does log.
  EXPECT_TRUE(log.lines().empty());
  device->accept = false;
  platform::Haptics::MediumImpact(world);
  EXPECT_TRUE(log.contains(platform::LogLevel::Plain, "refused"));
}

}  // namespace
