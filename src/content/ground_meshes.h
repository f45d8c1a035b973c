#pragma once
// The lot's surfaces (flat at y 0, `size.x` by `size.z` metres) and the
// dressed boxes: kerbs and walls (centred, filling `size`).
#include "platform/mesh/mesh_data.h"

namespace content {

enum class Ground { Asphalt, ParkingBays, Road, Grass };

platform::MeshData BuildGroundMesh(Ground kind, platform::Vec3 size);
// Red and white blocks along the box's longest horizontal side.
platform::MeshData BuildKerbMesh(platform::Vec3 size);
// Concrete with a coping on top.
platform::MeshData BuildWallMesh(platform::Vec3 size);

}  // namespace content
