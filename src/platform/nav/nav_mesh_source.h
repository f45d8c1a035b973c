#pragma once
// A box of the scene that takes part in its navigation mesh: walkable
// ground (its top face), an obstacle cut out of the ground, or an area the
// agents pay more to cross. The surface above it in the hierarchy reads
// every active source when it builds.
#include "platform/component.h"
#include "platform/nav/nav_geometry.h"

namespace platform {

class NavMeshSource : public Component {
 public:
  enum class Kind { Surface, Obstacle, Area };
  Kind kind = Kind::Surface;
  // Centre and full size in the object's local space, metres.
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
  // For an area: its id, 2 .. kMaxNavArea.
  int area = kNavWalkable;

  // The box in world space: placed and scaled by the object, turned by its
  // heading only (sources stand upright).
  NavBox worldBox() const;
};

}  // namespace platform
