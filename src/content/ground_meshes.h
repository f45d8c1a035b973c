#pragma once
// The lot's surfaces (flat at y 0, `size.x` by `size.z` metres) and the
// dressed boxes: kerbs and walls (centred, filling `size`).
#include "platform/mesh/mesh_data.h"

namespace content {

enum class Ground { Asphalt, ParkingBays, Road, Grass };

platform::MeshData BuildGroundMesh(Ground kind, platform::Vec3 size);
// Red and white blocks along the box's longest horizontal side.
platform::MeshData BuildKerbMesh(platform::Vec3 size);
// A parking area of square cells `cell` metres wide, inset `margin` metres
// from its edges: faint lines between the cells (the lanes vehicles drive
// in) and a yellow line round them, where the exit zone begins.
platform::MeshData BuildLotMesh(platform::Vec3 size, float cell, float margin);
// Concrete with a coping on top.
platform::MeshData BuildWallMesh(platform::Vec3 size);

}  // namespace content
