#pragma once
// Which layers of the puzzle world touch, written down in one place.
//
//                  Default  vehicles  movingVehicle  ignoreVehicle  Hurdle  Water
//   Default          yes      yes        yes            yes          yes     yes
//   vehicles                  yes        yes            yes          yes     no
//   movingVehicle                        yes            yes          yes     no
//   ignoreVehicle                                       no           yes     no
//   Hurdle                                                           yes     yes
//   Water                                                                    yes
//
// - ignoreVehicle x ignoreVehicle: vehicles in the exit zone and on the exit
//   road pass through each other; the exit-point sensors keep them apart.
// - Water x every vehicle layer: a barrier switched off (power-up hit) lets
//   every vehicle through even before its collider is off.
// - Everything else touches: a vehicle waiting in the exit zone is still an
//   obstacle for a driving one, the pedestrians, the ground and all trigger
//   volumes are on Default.
namespace platform {
class World;
}

// Names the puzzle's layers in the world's table, then sets which of them touch.
void ApplyPuzzleCollisionMatrix(platform::World& world);

// The three vehicle layers, for the pedestrians' look-ahead casts.
int VehicleLayerMask();
