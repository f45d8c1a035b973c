/*
 * Turns a source's local box into the upright world box a mesh build takes.
 */
#include "platform/nav/nav_mesh_source.h"

#include <cmath>

#include "platform/game_object.h"

namespace platform {

NavBox NavMeshSource::worldBox() const {
  const Transform& t = transform();
  const Vec3 scale = glm::abs(t.lossyScale());
  const Vec3 forward = t.forward();
  NavBox box;
  box.center = t.TransformPoint(center);
  box.size = size * scale;
  // Forward along +z gives 0 degrees, along +x 90; pitch is dropped.
  box.yaw = std::atan2(forward.x, forward.z) * kRadToDeg;
  box.area = area;
  return box;
}

}  // namespace platform
