// The level solver and generator: solving the hardest shipped level, and
// generating and verifying one level of the top difficulty the plan asks for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "level_model/generator.h"
#include "level_model/solver.h"
#include "levelgen/report.h"
#include "levelgen/shipped_plan.h"
#include "platform/assets.h"

namespace {

using namespace levelgen;
using namespace level_model;

// The shipped level whose search reaches the most states.
const GridLevel& hardestShipped() {
  static const GridLevel level = [] {
    Report report = BuildReport(platform::AssetsDirectory() + "/levels");
    auto most = std::max_element(
        report.rows.begin(), report.rows.end(), [](const ReportRow& a, const ReportRow& b) {
          return a.verdict.solution.statesExplored < b.verdict.solution.statesExplored;
        });
    if (most == report.rows.end() || !most->verdict.accepted) std::abort();
    return most->level;
  }();
  return level;
}

void BM_SolveHardestShippedLevel(benchmark::State& state) {
  const GridLevel& level = hardestShipped();
  std::uint64_t states = 0;
  for (auto _ : state) {
    Solution s = Solve(level);
    if (s.status != SolveStatus::Solved) state.SkipWithError("not solved");
    states = s.statesExplored;
    benchmark::DoNotOptimize(s);
  }
  state.counters["index"] = level.index;
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveHardestShippedLevel)->Unit(benchmark::kMillisecond);

// The plan's last regular level (16 vehicles, 20 moves) and last challenge
// (a car-out level of 14 moves); new seeds each time, so that the figure is
// the cost of a level, not of one lucky seed.
void generateAndVerify(benchmark::State& state, int index) {
  static const std::vector<PlannedLevel> plan = ShippedPlan();
  const PlannedLevel* planned = FindPlannedLevel(plan, index);
  if (!planned) std::abort();
  std::uint64_t seed = planned->firstSeed + 100;
  int failed = 0;
  for (auto _ : state) {
    Generated g = GenerateLevel(planned->target, seed++);
    Verdict v = ValidateLevel(g.level);
    if (!g.ok || !v.accepted || v.solution.minMoves != planned->target.minMoves) ++failed;
    benchmark::DoNotOptimize(v);
  }
  state.counters["failed"] = failed;
}

void BM_GenerateAndVerifyTopRegularLevel(benchmark::State& state) {
  generateAndVerify(state, 65);
}
BENCHMARK(BM_GenerateAndVerifyTopRegularLevel)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GenerateAndVerifyTopChallenge(benchmark::State& state) {
  generateAndVerify(state, 159);
}
BENCHMARK(BM_GenerateAndVerifyTopChallenge)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
