// The level solver and generator: solving a hard lot, and generating and
// verifying one level of the top difficulty.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "levelgen/model/generator.h"
#include "levelgen/model/solver.h"

namespace {

using namespace levelgen;

// The hardest regular level the set asks for: the largest lot, sixteen
// vehicles, three slides beyond one move each, barriers and two pedestrians.
GeneratorTarget topTarget() {
  GeneratorTarget t;
  t.width = 8;
  t.height = 12;
  t.vehicles = 16;
  t.minMoves = 19;
  t.barriers = 10;
  t.pedestrians = 2;
  return t;
}

// A hard lot to solve: 7 x 9 cells, 14 vehicles, 17 minimum moves.
const GridLevel& hardLevel() {
  static const GridLevel level = [] {
    GeneratorTarget t;
    t.width = 7;
    t.height = 9;
    t.vehicles = 14;
    t.minMoves = 17;
    t.barriers = 9;
    t.pedestrians = 1;
    Generated g = generateLevel(t, 11);
    if (!g.ok) std::abort();
    return g.level;
  }();
  return level;
}

void BM_SolveHardLevel(benchmark::State& state) {
  const GridLevel& level = hardLevel();
  std::uint64_t states = 0;
  for (auto _ : state) {
    Solution s = solve(level);
    if (s.minMoves != 17) state.SkipWithError("wrong minimum");
    states = s.statesExplored;
    benchmark::DoNotOptimize(s);
  }
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveHardLevel)->Unit(benchmark::kMillisecond);

// A new seed each time: the cost of one level, not of one lucky seed.
void BM_GenerateAndVerifyTopLevel(benchmark::State& state) {
  GeneratorTarget t = topTarget();
  std::uint64_t seed = 1;
  int failed = 0;
  for (auto _ : state) {
    Generated g = generateLevel(t, seed++);
    Verdict v = validateLevel(g.level);
    if (!g.ok || !v.accepted || v.solution.minMoves != t.minMoves) ++failed;
    benchmark::DoNotOptimize(v);
  }
  state.counters["failed"] = failed;
}
BENCHMARK(BM_GenerateAndVerifyTopLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
