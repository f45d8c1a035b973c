// The path-finding service alone: a crowd step of twenty agents crossing a
// 40 x 40 m ground with obstacles, and one path query across it.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/nav/nav_crowd.h"
#include "platform/nav/nav_mesh.h"

namespace {

using platform::NavGeometry;
using platform::Vec3;

NavGeometry field() {
  NavGeometry g;
  g.surfaces.push_back({{0, -0.25f, 0}, {40, 0.5f, 40}});
  for (int i = 0; i < 5; ++i)
    g.obstacles.push_back({{-12.0f + 6 * i, 1, (i % 2) ? 5.0f : -5.0f}, {3, 2, 6}});
  return g;
}

void BM_CrowdStepTwentyAgents(benchmark::State& state) {
  auto mesh = platform::NavMesh::Build(field(), {}, nullptr);
  platform::NavCrowd crowd(*mesh, 32);
  std::vector<int> ids;
  for (int i = 0; i < 20; ++i) {
    const float z = -16.0f + 1.7f * static_cast<float>(i);
    ids.push_back(crowd.add({-16, 0, z}, {}));
    crowd.setTarget(ids.back(), {16, 0, -z});
  }
  int frame = 0;
  for (auto _ : state) {
    crowd.update(1.0f / 60);
    // Back and forth, so that they keep driving.
    if (++frame % 600 == 0)
      for (size_t i = 0; i < ids.size(); ++i) {
        const Vec3 p = crowd.position(ids[i]);
        crowd.setTarget(ids[i], {-p.x, 0, -p.z});
      }
  }
}
BENCHMARK(BM_CrowdStepTwentyAgents)->Unit(benchmark::kMicrosecond);

void BM_PathAcrossTheField(benchmark::State& state) {
  auto mesh = platform::NavMesh::Build(field(), {}, nullptr);
  std::vector<Vec3> corners;
  for (auto _ : state) {
    mesh->FindPath({-18, 0, -18}, {18, 0, 18}, corners);
    benchmark::DoNotOptimize(corners);
  }
}
BENCHMARK(BM_PathAcrossTheField)->Unit(benchmark::kMicrosecond);

}  // namespace
