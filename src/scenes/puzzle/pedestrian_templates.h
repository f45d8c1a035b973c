#pragma once
// The puzzle's pedestrian templates, in the order of the builder's
// pedestrian list: one with each walker variant (Waypoints, Waypoints1).
// Child 0 is the walking body, child 1 receives the route points.
#include <vector>

#include "platform/object_template.h"

std::vector<platform::ObjectTemplate> PuzzlePedestrianTemplates();

// Walking speed of the pedestrians, metres per second.
inline constexpr float kPedestrianSpeed = 1.2f;
