#pragma once
// The measures of the puzzle's pieces that more than one part of the game
// relies on, defined once: the templates build their colliders from them,
// a vehicle drives and backs off by them, and the level assets are laid out
// on the lot grid with them (level_asset/), where a vehicle stopped against
// another piece must still stand on the cells the grid model gives it.
// Plain numbers only, so that anything may include it.
#include <algorithm>
#include <array>

#include "puzzle_world/lot_grid.h"

namespace piece_measures {

// A collider box: across (local x), up (y) and along (z, the facing), metres.
struct BoxSize {
  float width;
  float height;
  float length;
};

// The vehicle templates' bodies, by lot_grid::VehicleKind.
inline constexpr std::array<BoxSize, lot_grid::kVehicleKinds> kVehicleBodies{{
    {1.9f, 1.5f, 4.4f},  // car
    {2.0f, 2.0f, 4.8f},  // van
    {2.2f, 3.0f, 7.0f},  // bus
    {2.0f, 2.1f, 4.8f},  // car-out vehicle
}};
// The vehicle templates' driving speed factors (MovementScript.speed), by
// kind: times kVehicleSpeedFactor and the physics step they give metres per
// second (10: 11 m/s on 0.02 s steps).
inline constexpr std::array<float, lot_grid::kVehicleKinds> kVehicleSpeeds{10, 10, 8, 10};
// What MovementScript multiplies `speed` by before its first frame.
inline constexpr float kVehicleSpeedFactor = 55;
// How far a vehicle jumps back after a hit (MovementScript.reverseDistance), metres.
inline constexpr float kBackOffDistance = 0.35f;

// How far a driving vehicle may press into what it hits before the contact
// report, delivered after the physics step, stops it: the fastest
// template's travel in one step of `stepSeconds`, metres.
constexpr float ContactOvershoot(float stepSeconds) {
  const float fastest = *std::max_element(kVehicleSpeeds.begin(), kVehicleSpeeds.end());
  return fastest * kVehicleSpeedFactor * stepSeconds * stepSeconds;
}

// The barrier templates' boxes, by hurdle template index: road barrier,
// traffic cones.
inline constexpr std::array<BoxSize, 2> kBarrierBodies{{
    {2.2f, 1.2f, 0.5f},
    {2.2f, 0.8f, 0.6f},
}};

// A pedestrian's walking body.
inline constexpr BoxSize kPedestrianBody{0.6f, 1.7f, 0.6f};

}  // namespace piece_measures
