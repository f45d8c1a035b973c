/*
 * Picks a builder by mesh kind after raising the size to the minimum, so the builders never get a
 * zero or negative extent. Models built standing on the ground are then lowered by half their
 * height, while planes, spheres, cylinders and boxes are returned as built. The cache key is
 * computed separately, from the size as asked rather than the raised one.
 */
#include "platform/render/procedural_mesh.h"

#include <cmath>

#include "platform/render/ground_meshes.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/prop_meshes.h"
#include "platform/render/vehicle_meshes.h"

namespace platform {
namespace {

// Smallest extent of any mesh, metres.
constexpr float kMinExtent = 0.01f;

MeshData sphereMesh(Vec3 s) {
  MeshBuilder b;
  b.sphere({0, 0, 0}, s / 2.0f, 10, 16, Paint::body());
  return b.take();
}

MeshData cylinderMesh(Vec3 s) {
  MeshBuilder b;
  // Upright; an elliptic cross-section follows size.x and size.z.
  b.cylinder({0, 0, 0}, {0, 1, 0}, 0.5f, s.y, 16, Paint::body(), Paint::body());
  MeshData m = b.take();
  for (auto& v : m.vertices) {
    v.position.x *= s.x;
    v.position.z *= s.z;
    // Normals take the inverse of the stretch to stay perpendicular to the surface: with s.x 2 and
    // s.z 1, (0.71, 0, 0.71) becomes about (0.45, 0, 0.89).
    v.normal = glm::normalize(v.normal / Vec3{s.x, 1, s.z});
  }
  // Has to follow the loop, so that it works from the stretched shape.
  m.computeOutlineNormals();
  return m;
}

// Models are built standing on y 0; the renderer's frame centres them on
// their object, as a box collider of the same size would be.
MeshData centred(MeshData m, float height) {
  // A height of 1.8 moves y from 0..1.8 to -0.9..0.9.
  for (auto& v : m.vertices) v.position.y -= height / 2;
  return m;
}

}  // namespace

MeshData BuildProceduralMesh(MeshKind kind, std::string_view variant, Vec3 size) {
  const Vec3 s = glm::max(size, Vec3{kMinExtent});
  switch (kind) {
    case MeshKind::Car:
    case MeshKind::Van:
    case MeshKind::Bus:
      return centred(BuildVehicleMesh(kind, VehiclePackFromVariant(variant), s), s.y);
    case MeshKind::Person:
      return centred(BuildPersonMesh(variant, s), s.y);
    case MeshKind::Cone:
      return centred(BuildConeMesh(s), s.y);
    case MeshKind::Barrier:
      return centred(BuildBarrierMesh(variant, s), s.y);
    case MeshKind::Gate:
      return centred(BuildGateMesh(variant, s), s.y);
    case MeshKind::Plane:
      return BuildPlaneMesh(variant, s);
    case MeshKind::Sphere:
      return sphereMesh(s);
    case MeshKind::Cylinder:
      return cylinderMesh(s);
    case MeshKind::Box:
    case MeshKind::Custom:
      // Custom shares the plain box below.
      break;
  }
  return BuildBoxMesh(variant, s);
}

std::string ProceduralMeshKey(MeshKind kind, std::string_view variant, Vec3 size) {
  // Sizes rounding to the same millimetre share a key: 1.2336 and 1.2344 both give 1234.
  auto mm = [](float v) { return std::to_string(std::lround(v * 1000)); };
  return std::to_string(static_cast<int>(kind)) + "|" + std::string(variant) + "|" + mm(size.x) +
         "," + mm(size.y) + "," + mm(size.z);
}

}  // namespace platform
