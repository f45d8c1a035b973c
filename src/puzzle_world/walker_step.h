#pragma once
// The walking behaviour both pedestrian walkers share (Waypoints and
// Waypoints1 differ only in their first target, where arrival is measured
// from and the width of their look-ahead box).
#include <algorithm>

#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/world.h"
#include "puzzle_world/puzzle_tags.h"

namespace walker {

// A selectable vehicle lies within `distance` metres ahead: along the ray
// from `rayOrigin`, or swept by the box of `halfExtents` at `boxCentre`.
// Only vehicle layers are looked at, so the walker's own collider and the
// ground never hide a vehicle.
bool VehicleAhead(platform::World& world, const platform::Transform* rayPoint,
                  platform::Vec3 boxCentre, platform::Vec3 halfExtents, platform::Quat orientation,
                  platform::Vec3 forward, float distance);

// `current` moved on after arriving: 0, 1 .. n-1, then back to 0 and again
// (the far end stays the target one more frame).
void AdvanceTarget(int& current, bool& isMovingReverse, int routePoints);

// Half-extents of the look-ahead box: the walker's local scale with x
// divided by `xDivisor`.
template <class W>
void ComputeBoxSize(W& w, float xDivisor) {
  platform::Vec3 s = w.transform().localScale;
  w.newScale = {s.x / xDivisor, s.y, s.z};
}

// One frame of walking; `arrivalFrom` is where arrival is measured from.
template <class W>
void Step(W& w, platform::Vec3 arrivalFrom) {
  platform::Transform& self = w.transform();
  w.stopMove =
      VehicleAhead(w.world(), w.fwdRayPoint ? &w.fwdRayPoint->transform() : nullptr,
                   self.position(), w.newScale, self.rotation(), self.forward(), w.rayDistance) ||
      w.knockedDown();
  const int n = static_cast<int>(w.waypoints.size());
  // With no route there is nowhere to walk: the pedestrian stands.
  if (w.anim) w.anim->SetBool(puzzle_tags::kMove, !w.stopMove && n > 0);
  if (n == 0) return;
  // A first target past the end of a short route (Waypoints1 on a one-point
  // route) would read outside the list; the last point is the target then.
  w.current = std::clamp(w.current, 0, n - 1);
  platform::GameObject* target = w.waypoints[w.current].get();
  if (!target) return;
  if (glm::distance(arrivalFrom, target->transform().position()) <= w.WPradius) {
    AdvanceTarget(w.current, w.isMovingReverse, n);
    target = w.waypoints[std::clamp(w.current, 0, n - 1)].get();
    if (!target) return;
  }
  platform::Vec3 goal = target->transform().position();
  self.LookAt(goal);
  if (w.stopMove) return;
  platform::Vec3 at = self.position();
  platform::Vec3 toGoal = goal - at;
  float step = w.speed * w.world().time().deltaTime;
  float left = glm::length(toGoal);
  self.setPosition(left <= step || left < 1e-6f ? goal : at + toGoal * (step / left));
}

}  // namespace walker
