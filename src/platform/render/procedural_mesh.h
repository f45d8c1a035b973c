#pragma once
// The mesh a MeshRenderer asks for: its kind, variant and size.
#include <string>
#include <string_view>

#include "platform/render.h"
#include "platform/render/mesh_data.h"

namespace platform {

// Frames and variants: see platform/render_variants.h. Sizes below 1 cm are
// raised to 1 cm so that no mesh collapses.
MeshData BuildProceduralMesh(MeshKind kind, std::string_view variant, Vec3 size);

// A key naming the mesh uniquely, for caches (size to the millimetre).
std::string ProceduralMeshKey(MeshKind kind, std::string_view variant, Vec3 size);

}  // namespace platform
