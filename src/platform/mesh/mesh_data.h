#pragma once
// Triangle meshes as plain data, before they reach the graphics card.
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace platform {

struct MeshVertex {
  Vec3 position{0, 0, 0};
  Vec3 normal{0, 1, 0};
  // rgb: the part's own colour; a: how much the renderer's material colour
  // tints it (1 for paint, 0 for glass and tyres), or 2 for a part that
  // glows in its own colour (lamps).
  Vec4 color{1, 1, 1, 1};
  // The normal averaged over every vertex at this position, so that an
  // outline pushed out along it stays closed at hard edges.
  Vec3 outlineNormal{0, 1, 0};
};

struct Bounds {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  Vec3 size() const { return max - min; }
  Vec3 center() const { return (min + max) * 0.5f; }
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  size_t triangleCount() const { return indices.size() / 3; }
  Bounds bounds() const;
  // Fills every vertex's outline normal from the normals sharing its position.
  void computeOutlineNormals();
};

}  // namespace platform
