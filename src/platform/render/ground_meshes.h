#pragma once
// The lot's surfaces (planes at y 0, `size.x` by `size.z` metres) and the
// dressed boxes: kerbs and walls (centred, filling `size`).
#include <string_view>

#include "platform/render/mesh_data.h"

namespace platform {

// "asphalt", "parking", "road", "grass"; anything else a plain white plane.
MeshData BuildPlaneMesh(std::string_view variant, Vec3 size);
// "kerb", "wall"; anything else a plain box.
MeshData BuildBoxMesh(std::string_view variant, Vec3 size);

}  // namespace platform
