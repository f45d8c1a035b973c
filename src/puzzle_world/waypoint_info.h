#pragma once
// A pedestrian's walking route as stored in a level asset.
#include <cstdint>
#include <vector>

#include "platform/math.h"

struct WaypointInfo {
  // Number of route points.
  int32_t waypointsCount = 0;
  // World positions of the route points, metres.
  std::vector<platform::Vec3> waypointPOSArr;
  // World Euler angles of the route points, degrees.
  std::vector<platform::Vec3> waypointROTArr;

  bool operator==(const WaypointInfo&) const = default;
};
