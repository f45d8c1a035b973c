#pragma once
// Pedestrians, cones, barriers and gates; standing on y 0 (the game's looks
// centre them), centred in x and z, front towards +z, filling `size` metres.
#include "platform/mesh/mesh_data.h"

namespace content {

// A walker; a granny has grey hair, a skirt and a walking stick.
platform::MeshData BuildPersonMesh(bool granny, platform::Vec3 size);
platform::MeshData BuildConeMesh(platform::Vec3 size);
// A striped barrier on two feet, or a concrete block.
platform::MeshData BuildBarrierMesh(bool block, platform::Vec3 size);
// A boom gate: post at -x, the striped arm along +x, or raised when open.
platform::MeshData BuildGateMesh(bool open, platform::Vec3 size);

}  // namespace content
