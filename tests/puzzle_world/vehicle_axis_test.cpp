// The builder's direction flags from placement angles.
#include "puzzle_world/vehicle_axis.h"

#include <gtest/gtest.h>

namespace {

struct Placement {
  platform::Vec3 euler;
  VehicleAxis axis;
};

TEST(VehicleAxis, FromPlacementAngles) {
  const Placement cases[] = {
      {{0, 0, 0}, VehicleAxis::PositiveZ},
      {{0, 180, 0}, VehicleAxis::NegativeZ},
      {{0, -180, 0}, VehicleAxis::NegativeZ},
      {{0, 90, 0}, VehicleAxis::PositiveX},
      {{0, -270, 0}, VehicleAxis::PositiveX},
      {{0, 270, 0}, VehicleAxis::NegativeX},
      {{0, -90, 0}, VehicleAxis::NegativeX},
      {{0, 45, 0}, VehicleAxis::None},
      // Equal means a squared difference below 1e-10: 360 is not 0, a
      // thousandth of a degree off is no longer 90, 1e-6 still is 0.
      {{0, 360, 0}, VehicleAxis::None},
      {{0, 90.001f, 0}, VehicleAxis::None},
      {{1e-6f, 0, 0}, VehicleAxis::PositiveZ},
      {{0, 0, 180}, VehicleAxis::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AxisFromPlacement(c.euler), c.axis)
        << "(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
}

}  // namespace
