#pragma once
// Hands the simulated networks' queued callbacks to the game once per frame,
// from the component pass of the main loop. Lives on its own object that
// survives scene loads.
#include <memory>

#include "platform/component.h"

namespace platform {

class AdSimulation;

class AdCallbackPump : public Component {
 public:
  static constexpr const char* kObjectName = "AdNetworks";

  explicit AdCallbackPump(std::weak_ptr<AdSimulation> simulation)
      : simulation_(std::move(simulation)) {}
  void Update() override;

 private:
  std::weak_ptr<AdSimulation> simulation_;
};

}  // namespace platform
