#pragma once
// How a puzzle vehicle reacts to what the physics world reports: barriers
// and other vehicles stop it and make it back off, a pedestrian knocks it up
// and fails the level, and the lot's trigger volumes (exit zone, gates, exit
// barrier, boundary) mark it as leaving, animate, count it as cleared and
// send it along the exit route. Every reaction waits for the vehicle's
// set-up (isVehicleReady).
#include "puzzle_world/vehicle_axis.h"

namespace platform {
class GameObject;
}
class MovementScript;

namespace vehicle_contacts {

// Knock-up impulse of a pedestrian hit, kilogram-metres per second.
inline constexpr float kPedestrianHitImpulse = 20;
// Height of the hit effect below the vehicle's root, metres.
inline constexpr float kHitEffectDrop = 0.95f;

void ContactStarts(MovementScript& self, platform::GameObject& other);
void ContactLasts(MovementScript& self, platform::GameObject& other);
void TriggerEntered(MovementScript& self, platform::GameObject& other);
void TriggerStays(MovementScript& self, platform::GameObject& other);
void TriggerLeft(MovementScript& self, platform::GameObject& other);

// The animator trigger a driving vehicle on `selfAxis` sets on the vehicle
// it hits, by that vehicle's flags (tested -x, +x, +z, -z); null when the
// other has no axis flag.
const char* HitTrigger(VehicleAxis selfAxis, const MovementScript& other);

}  // namespace vehicle_contacts
