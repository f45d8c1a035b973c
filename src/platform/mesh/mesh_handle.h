#pragma once
// A mesh by handle: an index into its world's mesh library.
#include <cstdint>

namespace platform {

struct MeshHandle {
  // -1: no mesh (nothing is drawn).
  int32_t index = -1;
  bool valid() const { return index >= 0; }
  bool operator==(const MeshHandle&) const = default;
};

// The primitives every library holds, at these handles.
namespace Meshes {
inline constexpr MeshHandle kBox{0};
// Upright along y; an elliptic cross-section follows size.x and size.z.
inline constexpr MeshHandle kCylinder{1};
inline constexpr MeshHandle kSphere{2};
// Flat at y 0, size.x by size.z: ground.
inline constexpr MeshHandle kPlane{3};
}  // namespace Meshes

}  // namespace platform
