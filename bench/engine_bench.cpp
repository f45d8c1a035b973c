// Engine core: one frame of many updating components, many resumed sequences.
#include <benchmark/benchmark.h>

#include "platform/world.h"

namespace {

struct Counter : platform::Component {
  int count = 0;
  void Update() override { ++count; }
};

// One frame of N objects with one updating component each; reported per component.
void BM_FrameOfUpdatingComponents(benchmark::State& state) {
  platform::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.CreateObject("o")->AddComponent<Counter>();
  world.RunFrame(1.0 / 60);
  for (auto _ : state) world.RunFrame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Looper : platform::Component {
  int ticks = 0;
  platform::Sequence Loop() {
    for (;;) {
      co_await platform::NextFrame{};
      ++ticks;
    }
  }
};

// One frame in which N running sequences are resumed; reported per sequence.
void BM_ResumeSequences(benchmark::State& state) {
  platform::World world;
  const int n = static_cast<int>(state.range(0));
  // A hundred owners with a hundred sequences each.
  for (int i = 0; i < n / 100; ++i) {
    auto* l = world.CreateObject("o")->AddComponent<Looper>();
    for (int k = 0; k < 100; ++k) l->StartCoroutine(l->Loop());
  }
  world.RunFrame(1.0 / 60);
  for (auto _ : state) world.sequences().resumeDue(), world.time().advance(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_sequence"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
