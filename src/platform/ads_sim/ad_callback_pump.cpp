/*
 * Runs due simulation callbacks each frame, as long as the simulation still exists.
 */
#include "platform/ads_sim/ad_callback_pump.h"

#include "platform/ads_sim/ad_simulation.h"

namespace platform {

void AdCallbackPump::Update() {
  if (auto simulation = simulation_.lock()) simulation->deliverDue();
}

}  // namespace platform
