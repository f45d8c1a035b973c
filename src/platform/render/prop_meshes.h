#pragma once
// Pedestrians, cones, barriers and gates; standing on y 0 (BuildProceduralMesh
// centres them), centred in x and z, front towards +z, filling `size` metres.
#include <string_view>

#include "platform/render/mesh_data.h"

namespace platform {

// "granny" adds grey hair, a skirt and a walking stick; anything else is a walker.
MeshData BuildPersonMesh(std::string_view variant, Vec3 size);
MeshData BuildConeMesh(Vec3 size);
// "block" is a concrete block; anything else a striped barrier on two feet.
MeshData BuildBarrierMesh(std::string_view variant, Vec3 size);
// A boom gate: post at -x, the striped arm along +x; "open" raises the arm.
MeshData BuildGateMesh(std::string_view variant, Vec3 size);

}  // namespace platform
