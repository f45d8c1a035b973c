/*
 * Finds the drive axis by comparing whole angle triples, so a tilt about x or z also ends in None.
 */
#include "puzzle_world/vehicle_axis.h"

#include <initializer_list>

namespace {

// The limit is a distance of 0.00001 degrees: a yaw of 90.001 is not 90.
bool same(platform::Vec3 a, platform::Vec3 b) {
  platform::Vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

bool anyOf(platform::Vec3 v, std::initializer_list<float> yaws) {
  for (float yaw : yaws)
    if (same(v, {0, yaw, 0})) return true;
  return false;
}

}  // namespace

VehicleAxis AxisFromPlacement(platform::Vec3 e) {
  if (anyOf(e, {0})) return VehicleAxis::PositiveZ;
  if (anyOf(e, {-180, 180})) return VehicleAxis::NegativeZ;
  if (anyOf(e, {90, -270})) return VehicleAxis::PositiveX;
  if (anyOf(e, {270, -90})) return VehicleAxis::NegativeX;
  return VehicleAxis::None;
}
