#pragma once
// The engine's own meshes, plain and painted in the material's colour:
// centred on their object and filling `size` metres, except the plane,
// which lies flat at y 0, size.x by size.z.
#include "platform/mesh/mesh_data.h"

namespace platform {

MeshData BuildBoxMesh(Vec3 size);
// Upright; an elliptic cross-section follows size.x and size.z.
MeshData BuildCylinderMesh(Vec3 size);
MeshData BuildSphereMesh(Vec3 size);
MeshData BuildPlaneMesh(Vec3 size);

}  // namespace platform
