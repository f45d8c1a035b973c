// Analytics: the cost of recording one event, appended to analytics.jsonl.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/analytics/analytics_service.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {

// One event logged with collection on: JSON line, plain log line (switched
// off here, as the splash screen does) and the append to the file.
void BM_LogEventToFile(benchmark::State& state) {
  char pattern[] = "/tmp/zz_analytics_bench_XXXXXX";
  const std::string dir = mkdtemp(pattern);
  platform::Debug::SetLogEnabled(false);
  {
    platform::World world({.dataDir = dir});
    auto& service = platform::AnalyticsService::of(world);
    service.SetAnalyticsCollectionEnabled(true);
    for (auto _ : state)
      service.LogEvent("pj_level_completed7", "pj_level_completed7", "completed");
    state.SetItemsProcessed(state.iterations());
  }
  platform::Debug::SetLogEnabled(true);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LogEventToFile)->Unit(benchmark::kMicrosecond);

}  // namespace
