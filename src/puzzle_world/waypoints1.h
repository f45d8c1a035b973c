#pragma once
// The pedestrian walker that walks its route from point 1 and measures
// arrival from its `player` object (pedestrian_walker.h).
#include "puzzle_world/pedestrian_walker.h"

struct Waypoints1Variant {
  static constexpr int kFirstTarget = 1;
  static constexpr float kBoxXDivisor = 2.4f;
  static constexpr bool kArrivalFromPlayer = true;
};

class Waypoints1 final : public PedestrianWalker<Waypoints1Variant> {};
