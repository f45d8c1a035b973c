/*
 * Measures a mesh and gives its vertices the normals an outline is pushed along. Vertices are
 * grouped by rounded position, so corners split for hard shading still move together.
 */
#include "platform/mesh/mesh_data.h"

#include <cmath>
#include <map>
#include <tuple>

namespace platform {
namespace {
// Positions closer than this (metres) count as one corner.
constexpr float kWeldStep = 1e-4f;

// Rounds to a grid cell: x = 1.00004 and x = 0.99998 both give 10000.
std::tuple<long, long, long> weldKey(Vec3 p) {
  return {std::lround(p.x / kWeldStep), std::lround(p.y / kWeldStep), std::lround(p.z / kWeldStep)};
}
}  // namespace

Bounds MeshData::bounds() const {
  if (vertices.empty()) return {};
  // Starting from a real vertex keeps the origin out of the box when the mesh lies elsewhere.
  Bounds b{vertices[0].position, vertices[0].position};
  for (const auto& v : vertices) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

void MeshData::computeOutlineNormals() {
  std::map<std::tuple<long, long, long>, Vec3> sums;
  for (const auto& v : vertices) sums[weldKey(v.position)] += v.normal;
  for (auto& v : vertices) {
    Vec3 n = sums[weldKey(v.position)];
    float len = glm::length(n);
    // Three box faces meeting at a corner sum to (1, 1, 1), giving about 0.577 per axis. Normals
    // that cancel out leave the vertex its own.
    v.outlineNormal = len > 1e-6f ? n / len : v.normal;
  }
}

}  // namespace platform
