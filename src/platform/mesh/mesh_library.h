#pragma once
// The meshes a world's renderers may draw, registered by the game as plain
// recipes and drawn by handle. A recipe builds the mesh for a size (metres,
// `MeshRenderer::size`): it fills that size centred on its object, as a box
// collider of that size would, front towards +z; a flat one lies at y 0.
// The library holds data only: headless runs never build a mesh, the
// windowed renderer builds each (look, size) once when it first draws it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/mesh/mesh_data.h"
#include "platform/mesh/mesh_handle.h"

namespace platform {

class World;

// How a mesh takes part in the shadows.
enum class MeshShadow {
  // Casts shadows (onto the ground and other meshes).
  Casts,
  // Flat ground at y 0: casts none, receives the ground's shadow mask.
  Ground,
  // Something small that walks: shadowed on the ground by a soft blob.
  Blob,
};

struct MeshLook {
  // Unique in its library, and the same look under the same name in every
  // world of a run: the renderer caches built meshes by name and size.
  std::string name;
  std::function<MeshData(Vec3 size)> build;
  MeshShadow shadow = MeshShadow::Casts;
};

class MeshLibrary {
 public:
  // Sizes below this (metres) are raised to it, so that no mesh collapses.
  static constexpr float kMinExtent = 0.01f;

  // Holds the primitives (Meshes::kBox ...) from the start.
  MeshLibrary();
  // Registers a look; a name registered before keeps its first look and
  // handle, which is returned.
  MeshHandle add(MeshLook look);
  // The handle of a registered name, nothing when there is none.
  std::optional<MeshHandle> lookup(std::string_view name) const;
  // As lookup, but a name without a look is a logged error and gives an
  // invalid handle (drawn as nothing).
  MeshHandle find(std::string_view name) const;
  // The look of a handle, null for an invalid one.
  const MeshLook* look(MeshHandle handle) const;
  size_t size() const { return looks_.size(); }

  // The library of `world`, made on first use.
  static MeshLibrary& of(World& world);

 private:
  std::vector<MeshLook> looks_;
  std::unordered_map<std::string, int32_t> byName_;
};

// The mesh of `look` for `size`, each extent at least kMinExtent.
MeshData BuildMesh(const MeshLook& look, Vec3 size);

// A key naming a look at a size uniquely, for caches (size to the millimetre).
std::string MeshKey(std::string_view lookName, Vec3 size);

}  // namespace platform
