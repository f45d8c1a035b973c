/*
 * Names the puzzle's layers in the world, then switches off contact for a short list of pairs, and
 * offers the vehicle layers as one bit mask.
 */
#include "puzzle_world/collision_matrix.h"

#include "platform/physics/physics.h"
#include "puzzle_world/puzzle_layers.h"

namespace {

using puzzle_layers::Layer;

struct LayerPair {
  Layer a;
  Layer b;
};

// Only these pairs are changed; every other pair keeps the setting the world already has.
constexpr LayerPair kIgnored[] = {
    {puzzle_layers::kIgnoreVehicle, puzzle_layers::kIgnoreVehicle},
    {puzzle_layers::kWater, puzzle_layers::kVehicles},
    {puzzle_layers::kWater, puzzle_layers::kMovingVehicle},
    {puzzle_layers::kWater, puzzle_layers::kIgnoreVehicle},
};

}  // namespace

void ApplyPuzzleCollisionMatrix(platform::World& world) {
  puzzle_layers::DefinePuzzleLayers(world);
  for (const auto& pair : kIgnored)
    platform::Physics::IgnoreLayerCollision(world, pair.a.number, pair.b.number, true);
}

int VehicleLayerMask() {
  // One bit per layer number: numbers 3 and 4, say, would give 8 | 16 = 24.
  return 1 << puzzle_layers::kVehicles.number | 1 << puzzle_layers::kMovingVehicle.number |
         1 << puzzle_layers::kIgnoreVehicle.number;
}
