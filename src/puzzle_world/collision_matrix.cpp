#include "puzzle_world/collision_matrix.h"

#include "platform/layers.h"
#include "platform/physics/physics.h"
#include "puzzle_world/puzzle_tags.h"

namespace {

using platform::LayerMask::NameToLayer;

struct LayerPair {
  const char* a;
  const char* b;
};

constexpr LayerPair kIgnored[] = {
    {puzzle_tags::kIgnoreVehicleLayer, puzzle_tags::kIgnoreVehicleLayer},
    {puzzle_tags::kWaterLayer, puzzle_tags::kVehiclesLayer},
    {puzzle_tags::kWaterLayer, puzzle_tags::kMovingVehicleLayer},
    {puzzle_tags::kWaterLayer, puzzle_tags::kIgnoreVehicleLayer},
};

}  // namespace

void ApplyPuzzleCollisionMatrix(platform::World& world) {
  for (const auto& pair : kIgnored)
    platform::Physics::IgnoreLayerCollision(world, NameToLayer(pair.a), NameToLayer(pair.b), true);
}

int VehicleLayerMask() {
  return platform::LayerMask::GetMask({puzzle_tags::kVehiclesLayer,
                                       puzzle_tags::kMovingVehicleLayer,
                                       puzzle_tags::kIgnoreVehicleLayer});
}
