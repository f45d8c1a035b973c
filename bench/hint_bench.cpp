// The hint's answer time: from the start of the shipped level whose hint
// search reaches the most positions (measured here over every level, so
// the hardest is whichever ships), cold, and on the way a followed hint
// keeps; and from the worst of a few hundred seeded scrambles of that level.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "level_model/hint.h"
#include "levelgen/report.h"
#include "platform/assets.h"

namespace {

using namespace level_model;

std::uint64_t hintStates(const GridLevel& level, const LotState& from) {
  SolveOptions o;
  o.rule = PedestrianRule::TimedCrossing;
  o.from = &from;
  return Solve(level, o).statesExplored;
}

const GridLevel& hardest() {
  static const GridLevel level = [] {
    levelgen::Report report = levelgen::BuildReport(platform::AssetsDirectory() + "/levels");
    const GridLevel* most = nullptr;
    std::uint64_t mostStates = 0;
    for (const levelgen::ReportRow& row : report.rows) {
      if (!row.verdict.accepted) continue;
      const std::uint64_t states = hintStates(row.level, Board(row.level).start());
      if (states > mostStates) mostStates = states, most = &row.level;
    }
    if (!most) std::abort();
    return *most;
  }();
  return level;
}

// The scramble whose hint search reaches the most positions.
const LotState& worstScramble() {
  static const LotState worst = [] {
    std::mt19937_64 rng(29);
    LotState most;
    std::uint64_t mostStates = 0;
    for (int n = 0; n < 300; ++n) {
      const Board board(hardest());
      const int moves = 1 + static_cast<int>(rng() % 30);
      const LotState s = Scramble(board, board.start(), rng, moves);
      const std::uint64_t states = hintStates(hardest(), s);
      if (states > mostStates) mostStates = states, most = s;
    }
    return most;
  }();
  return worst;
}

void answer(benchmark::State& state, const LotState& from, bool keep) {
  HintSearch kept(hardest());
  kept.next(from);
  int remaining = 0;
  for (auto _ : state) {
    if (keep) {
      remaining = kept.next(from).remaining;
    } else {
      HintSearch cold(hardest());
      remaining = cold.next(from).remaining;
    }
    benchmark::DoNotOptimize(remaining);
  }
  state.counters["index"] = hardest().index;
  state.counters["remaining"] = remaining;
  state.counters["states"] = static_cast<double>(hintStates(hardest(), from));
}

void BM_HintFromTheStartOfTheHardestLevel(benchmark::State& state) {
  answer(state, Board(hardest()).start(), false);
}
BENCHMARK(BM_HintFromTheStartOfTheHardestLevel)->Unit(benchmark::kMillisecond);

void BM_HintFromItsWorstScramble(benchmark::State& state) {
  answer(state, worstScramble(), false);
}
BENCHMARK(BM_HintFromItsWorstScramble)->Unit(benchmark::kMillisecond);

void BM_HintOnTheWayAFollowedHintKeeps(benchmark::State& state) {
  answer(state, Board(hardest()).start(), true);
}
BENCHMARK(BM_HintOnTheWayAFollowedHintKeeps)->Unit(benchmark::kMicrosecond);

}  // namespace
