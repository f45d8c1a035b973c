#pragma once
// Where a vehicle's two exit points go and which part of the exit route it
// follows from each, by the vehicle's axis. Exit point 0 lies in front of the
// lot along the vehicle's forward direction, exit point 1 behind it.
#include <array>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "puzzle_world/vehicle_axis.h"

struct ExitGeometry {
  // Local positions, metres: the vehicle, the walls (+z, -z, -x, +x sides)
  // and the four route points in driving order.
  platform::Vec3 vehicle{0, 0, 0};
  std::array<platform::Vec3, 4> walls{};
  std::array<platform::Vec3, 4> route{};
  // Distance of the exit points beyond the walls, metres.
  float frontBackPointDistance = 3;
  // Sideways offset of exit point 1, metres.
  float backPointReverseDistance = 1.75f;
  // A leg lasts distance / moveSpeed * moveTime seconds.
  float moveSpeed = 18;
  float moveTime = 0.8f;
};

struct ExitPlan {
  std::array<platform::Vec3, 2> pointPositions{};
  // Yaw of each exit point, degrees.
  std::array<float, 2> pointYaws{};
  // First route point when leaving by exit point 0 and by exit point 1.
  std::array<int, 2> indexArr{};
  // Leg durations, seconds: exit point to first route point, then route
  // point to route point; time1 from exit point 0, time2 from exit point 1.
  std::vector<float> time1, time2;
};

// Seconds a leg from `from` to `to` lasts (9 m at 18 and 0.8: 0.4 s).
float LegSeconds(platform::Vec3 from, platform::Vec3 to, float moveSpeed, float moveTime);

// Nothing for a vehicle without an axis.
std::optional<ExitPlan> PlanExit(VehicleAxis axis, const ExitGeometry& g);
