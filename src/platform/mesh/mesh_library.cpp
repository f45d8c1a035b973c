/*
 * Keeps a world's mesh recipes in a list where a handle is simply the position, with a map from
 * name to position beside it. Looks are only ever appended, so a handle stays good for the
 * library's lifetime. Building and key making are separate functions that store nothing.
 */
#include "platform/mesh/mesh_library.h"

#include <cmath>
#include <memory>

#include "platform/log.h"
#include "platform/mesh/primitive_meshes.h"
#include "platform/world.h"

namespace platform {

MeshLibrary::MeshLibrary() {
  // In the order of their handles in Meshes.
  add({"box", BuildBoxMesh});
  add({"cylinder", BuildCylinderMesh});
  add({"sphere", BuildSphereMesh});
  add({"plane", BuildPlaneMesh, MeshShadow::Ground});
}

MeshHandle MeshLibrary::add(MeshLook look) {
  // The new recipe is dropped when the name is taken, even if it differs.
  if (auto known = lookup(look.name)) return *known;
  const auto index = static_cast<int32_t>(looks_.size());
  // The name has to be copied into the map before the look is moved from.
  byName_.emplace(look.name, index);
  looks_.push_back(std::move(look));
  return {index};
}

std::optional<MeshHandle> MeshLibrary::lookup(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return std::nullopt;
  return MeshHandle{it->second};
}

MeshHandle MeshLibrary::find(std::string_view name) const {
  if (auto known = lookup(name)) return *known;
  Debug::LogError("meshes: no look is named \"" + std::string(name) + "\"; nothing is drawn");
  return {};
}

const MeshLook* MeshLibrary::look(MeshHandle handle) const {
  if (!handle.valid() || static_cast<size_t>(handle.index) >= looks_.size()) return nullptr;
  // Points into the vector, so a later add() may leave it dangling.
  return &looks_[static_cast<size_t>(handle.index)];
}

MeshLibrary& MeshLibrary::of(World& world) {
  std::shared_ptr<MeshLibrary> library = world.shared<MeshLibrary>();
  if (!library) {
    library = std::make_shared<MeshLibrary>();
    world.setShared(library);
  }
  return *library;
}

MeshData BuildMesh(const MeshLook& look, Vec3 size) {
  // A size of (2, 0, 3) becomes (2, 0.01, 3), which also spares recipes that divide by the size a
  // zero.
  return look.build(glm::max(size, Vec3{MeshLibrary::kMinExtent}));
}

std::string MeshKey(std::string_view lookName, Vec3 size) {
  // A box of (1.5, 0.01, 2) gives "box|1500,10,2000"; sizes that round to the same millimetre
  // share a key.
  auto mm = [](float v) { return std::to_string(std::lround(v * 1000)); };
  return std::string(lookName) + "|" + mm(size.x) + "," + mm(size.y) + "," + mm(size.z);
}

}  // namespace platform
