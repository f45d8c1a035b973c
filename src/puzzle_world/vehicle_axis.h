#pragma once
// The fixed world axis a puzzle vehicle drives along, and how the builder
// derives it from the placement angles of the level asset.
#include "platform/math.h"

enum class VehicleAxis { None, PositiveZ, NegativeZ, PositiveX, NegativeX };

// (0,0,0) -> +z; (0,+-180,0) -> -z; (0,90,0) or (0,-270,0) -> +x;
// (0,270,0) or (0,-90,0) -> -x; anything else, (0,45,0) say, -> None.
// Two triples are equal when the squared length of their difference is
// below 1e-10, so 360 is not 0.
VehicleAxis AxisFromPlacement(platform::Vec3 eulerDegrees);

// True for the two axes along x.
inline bool IsAlongX(VehicleAxis a) {
  return a == VehicleAxis::PositiveX || a == VehicleAxis::NegativeX;
}
