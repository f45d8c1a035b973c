#pragma once
// A navigation mesh built with Recast from a NavGeometry and queried with
// Detour: the nearest point of the mesh, and the straight path between two
// points. One tile covers the whole geometry. The mesh owns the Detour
// objects; nothing of Recast or Detour shows in this header.
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/nav/nav_geometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The mesh of `geometry`, or null with `error` set to one line saying
  // which step failed (no surfaces, nothing walkable left, ...).
  static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry,
                                        const NavBuildSettings& settings, std::string* error);

  // The point of the mesh nearest `position` within `reach` metres across
  // and twice that up and down; false when there is none.
  bool FindNearest(Vec3 position, Vec3& onMesh, float reach = 2) const;
  // The corners of the shortest path from `from` to `to` (both taken to
  // their nearest mesh points), start and end included. When `to` cannot be
  // reached the path ends at the reachable point nearest it and `partial`
  // is set. False when either end is off the mesh.
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners, bool* partial = nullptr) const;

  int polygonCount() const { return polygons_; }
  const NavBuildSettings& settings() const { return settings_; }

  // For the crowd, which steers on the same Detour mesh.
  dtNavMesh* detourMesh() const { return mesh_; }
  dtNavMeshQuery* detourQuery() const { return query_; }

 private:
  NavMesh() = default;
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  int polygons_ = 0;
  NavBuildSettings settings_;
};

}  // namespace platform
