#pragma once
// What the analytics service answers when asked whether it can run.
#include <string_view>

namespace platform {

enum class DependencyStatus {
  Available,
  // The service was switched off on this device.
  UnavailableDisabled,
  // A component the service needs is not installed.
  UnavailableMissing,
  // A component is installed but too old for the service.
  UnavailableUpdateRequired,
  UnavailableOther,
};

// The status's name as written in the log ("UnavailableMissing").
std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace platform
