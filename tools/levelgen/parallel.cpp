/*
 * Spreads indexed work over threads that draw from one shared counter, and reads how many to use.
 */
#include "levelgen/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace levelgen {

namespace {

// Threads a command runs at most.
constexpr std::int64_t kMaxJobs = 64;

}  // namespace

void ForEachIndex(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> taken{0};
  auto run = [&] {
    // fetch_add gives each k to one thread only. With count 5, k 0 becomes index 4.
    for (std::size_t k; (k = taken.fetch_add(1)) < count;) work(count - 1 - k);
  };
  // The calling thread works too, so 8 threads for 3 items start 2 helpers.
  const int helpers = std::clamp(threads, 1, static_cast<int>(std::max<std::size_t>(count, 1))) - 1;
  std::vector<std::thread> pool;
  for (int t = 0; t < helpers; ++t) pool.emplace_back(run);
  run();
  for (std::thread& t : pool) t.join();
}

std::optional<int> JobsOption(const Arguments& a, std::string& error) {
  // hardware_concurrency returns 0 when the number is unknown.
  const std::int64_t cores = std::max(1u, std::thread::hardware_concurrency());
  auto jobs = a.integer("--jobs", 1, kMaxJobs, std::min(cores, kMaxJobs), error);
  if (!jobs) return std::nullopt;
  return static_cast<int>(*jobs);
}

}  // namespace levelgen
