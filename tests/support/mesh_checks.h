#pragma once
// Checks a built mesh the way the renderer relies on it: well formed
// (triangles, indices in range, unit normals) and filling the box of `size`
// metres centred on its object, or lying flat on y 0 when `flat`.
#include "platform/math.h"
#include "platform/mesh/mesh_data.h"

namespace testing_support {

// How far a mesh may stand out of its box, metres.
inline constexpr float kMeshTolerance = 0.011f;

// `fill`: the share of each side of the box the mesh must at least cover.
void ExpectMeshFillsBox(const platform::MeshData& mesh, platform::Vec3 size, bool flat,
                        float fill = 0.9f);

}  // namespace testing_support
