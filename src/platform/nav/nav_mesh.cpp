/*
 * Answers point and path queries on a finished Detour mesh. Positions are first snapped to
 * polygons through one shared filter; a path then takes two stages, a corridor of polygons and the
 * corners of the straight line pulled through it. Both queries need query_ set, as a successful
 * Build leaves it.
 */
#include "platform/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace platform {
namespace {

constexpr int kMaxPathPolys = 256;

// Every walkable polygon, every area at its own cost of 1.
dtQueryFilter plainFilter() {
  dtQueryFilter f;
  f.setIncludeFlags(0xffff);
  f.setExcludeFlags(0);
  return f;
}

}  // namespace

// The query refers to the mesh, so it is freed first. Either may still be null after a failed
// Build, which Detour's free functions accept.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

bool NavMesh::FindNearest(Vec3 position, Vec3& onMesh, float reach) const {
  const dtQueryFilter filter = plainFilter();
  // Half sizes: a reach of 2 searches a box 4 m across and 8 m tall.
  const float extents[3] = {reach, reach * 2, reach};
  dtPolyRef ref = 0;
  float nearest[3];
  // An empty search box still counts as success, with ref 0, so both are tested.
  if (dtStatusFailed(query_->findNearestPoly(&position.x, extents, &filter, &ref, nearest)) || !ref)
    return false;
  onMesh = {nearest[0], nearest[1], nearest[2]};
  return true;
}

bool NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners, bool* partial) const {
  corners.clear();
  const dtQueryFilter filter = plainFilter();
  const float extents[3] = {2, 4, 2};
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  query_->findNearestPoly(&from.x, extents, &filter, &startRef, start);
  query_->findNearestPoly(&to.x, extents, &filter, &endRef, end);
  if (!startRef || !endRef) return false;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  const dtStatus status =
      query_->findPath(startRef, endRef, start, end, &filter, polys, &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  float goal[3] = {end[0], end[1], end[2]};
  // A path that stops short ends at the point of its last polygon nearest the goal.
  const bool cut = polys[count - 1] != endRef;
  if (cut) query_->closestPointOnPoly(polys[count - 1], end, goal, nullptr);
  // Written as false for a full path too, but left untouched by the early returns.
  if (partial) *partial = cut;
  float points[kMaxPathPolys * 3];
  int n = 0;
  query_->findStraightPath(start, goal, polys, count, points, nullptr, nullptr, &n, kMaxPathPolys);
  for (int i = 0; i < n; ++i)
    corners.push_back({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
  return n > 0;
}

}  // namespace platform
