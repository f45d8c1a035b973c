#pragma once
// The outline a body's shadow draws on the flat ground: its points
// flattened along the light's rays onto y 0, and the convex hull of those.
// A moving vehicle's shadow is drawn as this one polygon each frame, every
// pixel once, where its whole flattened mesh would cover each several times.
#include <vector>

#include "platform/math.h"

namespace platform {

// The convex hull of `points`, counter-clockwise (x right, y up), without
// repeated or collinear points; fewer than three points when they span no area.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

// The hull of `points` (in the body's frame, placed by `model`) flattened
// onto the ground along `toLight` (unit, pointing up towards the light), as
// x and z.
std::vector<Vec2> GroundShadowOutline(const std::vector<Vec3>& points, const Mat4& model,
                                      Vec3 toLight);

}  // namespace platform
