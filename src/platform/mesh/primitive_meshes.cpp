/*
 * Each recipe fills a fresh builder with one shape and takes the finished mesh.
 */
#include "platform/mesh/primitive_meshes.h"

#include "platform/mesh/mesh_builder.h"

namespace platform {

MeshData BuildBoxMesh(Vec3 s) {
  MeshBuilder b;
  b.box({0, 0, 0}, s, Paint::body());
  return b.take();
}

MeshData BuildCylinderMesh(Vec3 s) {
  MeshBuilder b;
  // Built with a circle of diameter 1, so that scaling by s.x and s.z gives the final width and
  // depth.
  b.cylinder({0, 0, 0}, {0, 1, 0}, 0.5f, s.y, 16, Paint::body(), Paint::body());
  MeshData m = b.take();
  for (auto& v : m.vertices) {
    v.position.x *= s.x;
    v.position.z *= s.z;
    // Normals scale inversely to positions: with s.x = 2 and s.z = 1, a diagonal (0.71, 0, 0.71)
    // becomes about (0.45, 0, 0.89).
    v.normal = glm::normalize(v.normal / Vec3{s.x, 1, s.z});
  }
  // take() averaged the normals of the round shape, so they are stale after the stretch.
  m.computeOutlineNormals();
  return m;
}

MeshData BuildSphereMesh(Vec3 s) {
  MeshBuilder b;
  b.sphere({0, 0, 0}, s / 2.0f, 10, 16, Paint::body());
  return b.take();
}

MeshData BuildPlaneMesh(Vec3 s) {
  MeshBuilder b;
  // This corner order makes the plane face up: +Z x +X is +Y.
  b.quad({-s.x / 2, 0, -s.z / 2}, {-s.x / 2, 0, s.z / 2}, {s.x / 2, 0, s.z / 2},
         {s.x / 2, 0, -s.z / 2}, Paint::body());
  return b.take();
}

}  // namespace platform
