// Recast's pipeline, from boxes to a Detour mesh: the surfaces' top faces
// are rasterised, obstacles are cut out and widened by the agent radius,
// the area boxes marked, and the walkable voxels traced into polygons.
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <array>
#include <cmath>
#include <memory>

#include "platform/nav/nav_mesh.h"

namespace platform {
namespace {

// Search nodes of a mesh query; a lot of a few hundred polygons needs far fewer.
constexpr int kQueryNodes = 2048;
// Polygon flag every walkable polygon carries (the crowd's filter includes it).
constexpr unsigned short kWalkFlag = 1;
// Regions smaller than this many cells are dropped, up to this many merged.
constexpr int kMinRegionCells = 8 * 8;
constexpr int kMergeRegionCells = 20 * 20;
constexpr int kVertsPerPoly = 6;
// How far a traced contour may stray from the voxel edge, cells.
constexpr float kMaxContourError = 1.3f;
// Longest polygon edge along a wall, metres.
constexpr float kMaxEdgeMetres = 12;

struct HeightfieldFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// The four corners of a box's footprint at height y, in order around it.
std::array<Vec3, 4> footprint(const NavBox& box, float y) {
  const Quat turn = QuatFromEuler({0, box.yaw, 0});
  const Vec3 h = box.size * 0.5f;
  const Vec3 c{box.center.x, y, box.center.z};
  return {c + turn * Vec3{-h.x, 0, -h.z}, c + turn * Vec3{h.x, 0, -h.z},
          c + turn * Vec3{h.x, 0, h.z}, c + turn * Vec3{-h.x, 0, h.z}};
}

float top(const NavBox& b) {
  return b.center.y + b.size.y / 2;
}

rcConfig configFor(const NavGeometry& g, const NavBuildSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(kMaxEdgeMetres / s.cellSize);
  cfg.maxSimplificationError = kMaxContourError;
  cfg.minRegionArea = kMinRegionCells;
  cfg.mergeRegionArea = kMergeRegionCells;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = s.cellSize * 6;
  cfg.detailSampleMaxError = s.cellHeight;
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (const NavBox& b : g.surfaces)
    for (Vec3 p : footprint(b, top(b))) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  // Room below the ground and above the agents' heads.
  lo.y -= 1;
  hi.y += s.agentHeight + 1;
  for (int i = 0; i < 3; ++i) {
    cfg.bmin[i] = lo[i];
    cfg.bmax[i] = hi[i];
  }
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

bool rasterizeSurfaces(rcContext& ctx, const NavGeometry& g, const rcConfig& cfg,
                       rcHeightfield& hf) {
  std::vector<float> verts;
  std::vector<int> tris;
  for (const NavBox& b : g.surfaces) {
    const int base = static_cast<int>(verts.size() / 3);
    for (Vec3 p : footprint(b, top(b))) verts.insert(verts.end(), {p.x, p.y, p.z});
    tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  // Upright boxes have level tops: every face is walkable ground.
  std::vector<unsigned char> areas(tris.size() / 3, kNavWalkable);
  return rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                              areas.data(), static_cast<int>(areas.size()), hf, cfg.walkableClimb);
}

void markBoxes(rcContext& ctx, const std::vector<NavBox>& boxes, bool obstacles, float climb,
               rcCompactHeightfield& chf) {
  for (const NavBox& b : boxes) {
    std::vector<float> verts;
    for (Vec3 p : footprint(b, b.center.y)) verts.insert(verts.end(), {p.x, p.y, p.z});
    // A box standing on the ground reaches the ground's voxels just below it.
    const float lo = b.center.y - b.size.y / 2 - climb;
    const float hi = b.center.y + b.size.y / 2;
    const auto id = static_cast<unsigned char>(obstacles ? RC_NULL_AREA : b.area);
    rcMarkConvexPolyArea(&ctx, verts.data(), 4, lo, hi, id, chf);
  }
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& g, const NavBuildSettings& s,
                                        std::string* error) {
  auto fail = [error](const char* what) {
    if (error) *error = std::string("navigation mesh: ") + what;
    return nullptr;
  };
  if (g.surfaces.empty()) return fail("no walkable surface");
  for (const NavBox& a : g.areas)
    if (a.area <= kNavNotWalkable || a.area > kMaxNavArea) return fail("area id out of 1..31");
  rcContext ctx(false);
  rcConfig cfg = configFor(g, s);
  std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
  if (!hf ||
      !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("cannot make the voxel grid");
  if (!rasterizeSurfaces(ctx, g, cfg, *hf)) return fail("cannot rasterise the surfaces");
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
  std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
    return fail("cannot compact the voxels");
  hf.reset();
  // Obstacles first, so that the erosion keeps agents a radius away from them.
  markBoxes(ctx, g.obstacles, true, s.agentMaxClimb, *chf);
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("cannot erode");
  markBoxes(ctx, g.areas, false, s.agentMaxClimb, *chf);
  if (!rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return fail("cannot build regions");
  std::unique_ptr<rcContourSet, ContoursFree> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return fail("cannot trace contours");
  std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
    return fail("cannot build polygons");
  std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                       cfg.detailSampleMaxError, *dmesh))
    return fail("cannot build the detail mesh");
  if (pmesh->npolys == 0) return fail("nothing walkable is left");
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = pmesh->areas[i] != RC_NULL_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  rcVcopy(p.bmin, pmesh->bmin);
  rcVcopy(p.bmax, pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return fail("cannot pack the Detour mesh");

  std::unique_ptr<NavMesh> mesh(new NavMesh());
  mesh->settings_ = s;
  mesh->polygons_ = pmesh->npolys;
  mesh->mesh_ = dtAllocNavMesh();
  if (!mesh->mesh_ || dtStatusFailed(mesh->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return fail("cannot load the Detour mesh");
  }
  mesh->query_ = dtAllocNavMeshQuery();
  if (!mesh->query_ || dtStatusFailed(mesh->query_->init(mesh->mesh_, kQueryNodes)))
    return fail("cannot start the mesh query");
  return mesh;
}

}  // namespace platform
