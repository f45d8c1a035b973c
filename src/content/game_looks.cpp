/*
 * Pairs look names with functions that build a mesh for a given size, and hands both to a world's
 * mesh library. Look and HasLook fill the library with the whole fixed set on demand, while
 * LotLook adds one look per pair of measurements, because its grid cannot be listed in advance.
 */
#include "content/game_looks.h"

#include <string>

#include "content/ground_meshes.h"
#include "content/look_names.h"
#include "content/lot_looks.h"
#include "content/marker_meshes.h"
#include "content/prop_meshes.h"
#include "content/vehicle_meshes.h"
#include "platform/mesh/mesh_library.h"

namespace content {
namespace {

using platform::MeshData;
using platform::MeshLook;
using platform::MeshShadow;
using platform::Vec3;

// Models are built standing on y 0; the renderer's frame centres them on
// their object, as a box collider of the same size would be.
MeshData centred(MeshData m, float height) {
  // Only y moves: with height 2, vertices from 0 to 2 end up from -1 to 1. The height must be the
  // one the model was built with, hence s.y at the callers.
  for (auto& v : m.vertices) v.position.y -= height / 2;
  return m;
}

// `names` is indexed by the pack's number, which is also cast to VehiclePack, so it needs
// kVehiclePackCount entries in the order of that enum.
void addVehicles(platform::MeshLibrary& library, VehicleBody body, const char* const names[]) {
  for (int pack = 0; pack < look_names::kVehiclePackCount; ++pack)
    library.add({names[pack], [body, pack](Vec3 s) {
                   return centred(BuildVehicleMesh(body, static_cast<VehiclePack>(pack), s), s.y);
                 }});
}

void addPeopleAndProps(platform::MeshLibrary& library) {
  // People walk: their shadow is a blob on the ground.
  library.add({look_names::kWalker, [](Vec3 s) { return centred(BuildPersonMesh(false, s), s.y); },
               MeshShadow::Blob});
  library.add({look_names::kGranny, [](Vec3 s) { return centred(BuildPersonMesh(true, s), s.y); },
               MeshShadow::Blob});
  library.add({look_names::kCone, [](Vec3 s) { return centred(BuildConeMesh(s), s.y); }});
  library.add(
      {look_names::kBarrier, [](Vec3 s) { return centred(BuildBarrierMesh(false, s), s.y); }});
  library.add(
      {look_names::kBarrierBlock, [](Vec3 s) { return centred(BuildBarrierMesh(true, s), s.y); }});
  library.add({look_names::kGate, [](Vec3 s) { return centred(BuildGateMesh(false, s), s.y); }});
  library.add({look_names::kGateOpen, [](Vec3 s) { return centred(BuildGateMesh(true, s), s.y); }});
}

void addMarkers(platform::MeshLibrary& library) {
  // Flat: they lie on the board or hover over it, and throw no shadow.
  library.add({look_names::kAxisArrow, [](Vec3 s) { return centred(BuildAxisArrowMesh(s), s.y); }});
  library.add({look_names::kHintArrow, [](Vec3 s) { return centred(BuildHintArrowMesh(s), s.y); }});
  library.add({look_names::kStar, [](Vec3 s) { return centred(BuildStarMesh(s), s.y); }});
  library.add({look_names::kRing, [](Vec3 s) { return centred(BuildRingMesh(s), s.y); }});
  library.add({look_names::kFrame, [](Vec3 s) { return centred(BuildFrameMesh(s), s.y); }});
  // Not passed through centred, unlike the other markers: the vertices keep the heights their
  // builder gives them.
  library.add({look_names::kPedestrianSign, [](Vec3 s) { return BuildPedestrianSignMesh(s); }});
  library.add({look_names::kCrossing, [](Vec3 s) { return centred(BuildCrossingMesh(s), s.y); }});
  library.add({look_names::kHand, [](Vec3 s) { return centred(BuildHandMesh(s), s.y); }});
}

void addSurfaces(platform::MeshLibrary& library) {
  const struct {
    const char* name;
    Ground kind;
  } grounds[] = {{look_names::kAsphalt, Ground::Asphalt},
                 {look_names::kParkingBays, Ground::ParkingBays},
                 {look_names::kRoad, Ground::Road},
                 {look_names::kGrass, Ground::Grass}};
  // The kind is copied into the builder because `grounds` is a local array, gone once this
  // function returns. Grounds are built at y 0, so they need no centring.
  for (const auto& g : grounds)
    library.add(
        {g.name, [kind = g.kind](Vec3 s) { return BuildGroundMesh(kind, s); }, MeshShadow::Ground});
  // Kerb and wall builders already centre their boxes on y 0, and centring them again would sink
  // them by half their height. A wall 2 high spans -1 to 0.85, with its coping from there to 1.
  library.add({look_names::kKerb, BuildKerbMesh});
  library.add({look_names::kWall, BuildWallMesh});
}

}  // namespace

void RegisterGameLooks(platform::MeshLibrary& library) {
  addVehicles(library, VehicleBody::Car, look_names::kCarPacks);
  addVehicles(library, VehicleBody::Van, look_names::kVanPacks);
  addVehicles(library, VehicleBody::Bus, look_names::kBusPacks);
  addPeopleAndProps(library);
  addMarkers(library);
  addSurfaces(library);
  RegisterLotLooks(library);
}

// The first try uses lookup because a miss is normal before the looks are registered; only after
// that is a missing name left to find.
platform::MeshHandle Look(platform::World& world, std::string_view name) {
  platform::MeshLibrary& library = platform::MeshLibrary::of(world);
  if (auto known = library.lookup(name)) return *known;
  RegisterGameLooks(library);
  return library.find(name);
}

// Registers before looking, so the answer does not depend on an earlier call to Look; asking
// therefore fills the library as a side effect.
bool HasLook(platform::World& world, std::string_view name) {
  platform::MeshLibrary& library = platform::MeshLibrary::of(world);
  RegisterGameLooks(library);
  return library.lookup(name).has_value();
}

platform::MeshHandle LotLook(platform::World& world, float cell, float margin) {
  // The name is the cache key: cell 2.5 and margin 0.5 give "lot_cells_2.500000_0.500000".
  // Measurements that agree to six decimals share one look. The ground's size is left out, as the
  // builder receives it separately.
  const std::string name = "lot_cells_" + std::to_string(cell) + "_" + std::to_string(margin);
  platform::MeshLibrary& library = platform::MeshLibrary::of(world);
  if (auto known = library.lookup(name)) return *known;
  return library.add(
      {name, [cell, margin](Vec3 s) { return BuildLotMesh(s, cell, margin); }, MeshShadow::Ground});
}

}  // namespace content
