// The puzzle's layers: the collision matrix names them in the world's table
// with the numbers the vehicles and barriers use, and sets which touch.
#include "puzzle_world/puzzle_layers.h"

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/world.h"
#include "puzzle_world/collision_matrix.h"
#include "puzzle_world/puzzle_tags.h"
#include "support/log_capture.h"

namespace {

TEST(PuzzleLayers, TheCollisionMatrixNamesEveryLayerAndIgnoresTheDocumentedPairs) {
  testing_support::LogCapture log;
  platform::World world;
  ApplyPuzzleCollisionMatrix(world);
  const char* names[] = {puzzle_tags::kVehiclesLayer, puzzle_tags::kMovingVehicleLayer,
                         puzzle_tags::kIgnoreVehicleLayer, puzzle_tags::kWaterLayer,
                         puzzle_tags::kHurdleLayer};
  const int numbers[] = {8, 9, 10, platform::Layers::kWater, 11};
  for (size_t i = 0; i < std::size(names); ++i)
    EXPECT_EQ(platform::LayerMask::NameToLayer(world, names[i]), numbers[i]) << names[i];
  EXPECT_EQ(platform::LayerMask::GetMask(
                world, {puzzle_tags::kVehiclesLayer, puzzle_tags::kMovingVehicleLayer,
                        puzzle_tags::kIgnoreVehicleLayer}),
            VehicleLayerMask());
  using platform::Physics::GetIgnoreLayerCollision;
  const int water = puzzle_layers::kWater.number, leaving = puzzle_layers::kIgnoreVehicle.number;
  EXPECT_TRUE(GetIgnoreLayerCollision(world, leaving, leaving));
  EXPECT_TRUE(GetIgnoreLayerCollision(world, water, puzzle_layers::kVehicles.number));
  EXPECT_FALSE(GetIgnoreLayerCollision(world, water, puzzle_layers::kHurdle.number));
  // Applied again (the next level): nothing clashes.
  ApplyPuzzleCollisionMatrix(world);
  EXPECT_EQ(log.count(platform::LogLevel::Error), 0);
}

}  // namespace
