#pragma once
// The pedestrian walker that walks its route from point 0 and measures
// arrival from its own position (pedestrian_walker.h).
#include "puzzle_world/pedestrian_walker.h"

struct WaypointsVariant {
  static constexpr int kFirstTarget = 0;
  static constexpr float kBoxXDivisor = 2.0f;
  static constexpr bool kArrivalFromPlayer = false;
};

class Waypoints final : public PedestrianWalker<WaypointsVariant> {};
