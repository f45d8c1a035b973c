// `levelgen library --search`: the long search that fills the puzzle
// library. Each seed draws a small walled lot (deep_core.h) within the
// ranges given, climbs it for depth when the seed asks for a climb, and
// writes its deepest start without a dead end as one line of the library
// file (library_file.h). The search runs for minutes or hours; the shipped
// set is picked from its lines later, in seconds.
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>

#include "level_model/core_text.h"
#include "level_model/deep_core.h"
#include "level_model/level_random.h"
#include "level_model/safe_climb.h"
#include "levelgen/arguments.h"
#include "levelgen/commands.h"
#include "levelgen/library_file.h"
#include "levelgen/parallel.h"

namespace levelgen {

using level_model::CoreSpec;
using level_model::DeepCore;
using level_model::LevelRandom;

namespace {

// Both ends count, so low equal to high gives a single value.
struct Range {
  int low = 0;
  int high = 0;
  int draw(LevelRandom& r) const {
    // The + 1 brings high itself into the draw: 3-9 asks below for one of 7 values and adds 3.
    return low + static_cast<int>(r.below(static_cast<std::uint32_t>(high - low + 1)));
  }
};

// Reads LOW-HIGH or a single number: "3-9" gives 3 to 9, "5" gives 5 to 5. An absent option yields
// the fallback unchecked; on nullopt, error holds the message for the caller to print.
std::optional<Range> parseRange(const Arguments& a, const std::string& name, Range fallback,
                                std::string& error) {
  if (!a.has(name)) return fallback;
  const std::string text = a.text(name);
  const std::size_t dash = text.find('-');
  // stoi throws on text that does not start with a number or does not fit an int. "-3" ends here
  // too, since its dash is at position 0 and leaves nothing before it. A throw and a range with
  // high below low both fall through to the one message.
  try {
    Range r;
    r.low = std::stoi(text.substr(0, dash));
    r.high = dash == std::string::npos ? r.low : std::stoi(text.substr(dash + 1));
    if (r.low >= 0 && r.high >= r.low) return r;
  } catch (...) {
  }
  error = name + " needs LOW-HIGH, for example 3-9";
  return std::nullopt;
}

// The defaults double as the fallbacks LibrarySearch passes to parseRange, so changing one here
// changes what a run without that option searches.
struct SearchRanges {
  Range width{4, 7};
  Range height{4, 7};
  Range vehicles{3, 12};
  Range barriers{0, 4};
  Range openings{3, 12};
  // Climb steps (0: the drawn lot as it is).
  Range climb{0, 0};
  std::vector<int> lengths{2, 2, 3};
};

// The seed's own spec within the ranges; vehicles bounded by the room.
CoreSpec specOf(const SearchRanges& r, std::uint64_t seed, int& climb) {
  // The draws below share one random stream, so their order is part of what a seed means: moving
  // or adding one gives the same seed another lot.
  LevelRandom random(seed ^ 0x6c696272617279ULL);
  CoreSpec spec;
  spec.width = r.width.draw(random);
  spec.height = r.height.draw(random);
  // At most one vehicle for every three cells: a 4x4 lot has room for 16 / 3 = 5, so a draw of 12
  // becomes 5.
  spec.vehicles = std::min(r.vehicles.draw(random), spec.width * spec.height / 3);
  spec.barriers = r.barriers.draw(random);
  // No more openings than the lot has cell edges around it: 2x3 allows 10.
  spec.openings = std::min(r.openings.draw(random), 2 * (spec.width + spec.height));
  spec.lengths = r.lengths;
  spec.minCostly = 0;
  spec.allowDeadEnds = false;
  spec.candidates = 64;
  // Drawn last, so another --climb range leaves the rest of a seed's spec as it was.
  climb = r.climb.draw(random);
  return spec;
}

// The bounds a safe climb keeps to: the search's ranges.
level_model::SafeClimbSpec safeSpecOf(const SearchRanges& r, int steps, std::int64_t maxPositions,
                                      bool carOut) {
  // Unlike specOf this passes on the limits themselves, not one draw from them. The openings range
  // and the lower barrier bound have no counterpart here.
  level_model::SafeClimbSpec s;
  s.minWidth = r.width.low;
  s.maxWidth = r.width.high;
  s.minHeight = r.height.low;
  s.maxHeight = r.height.high;
  s.minVehicles = r.vehicles.low;
  s.maxVehicles = r.vehicles.high;
  s.maxBarriers = r.barriers.high;
  s.lengths = r.lengths;
  s.steps = steps;
  s.maxPositions = static_cast<std::uint64_t>(maxPositions);
  s.carOut = carOut;
  return s;
}

}  // namespace

int LibrarySearch(const Arguments& a, std::ostream& out, std::ostream& err) {
  std::string error;
  SearchRanges r;
  // Each option is parsed only when the one before it succeeded, so error keeps the first failure
  // and a set maxPositions means that all of them are set.
  auto width = parseRange(a, "--width", r.width, error);
  auto height = width ? parseRange(a, "--height", r.height, error) : std::nullopt;
  auto vehicles = height ? parseRange(a, "--vehicles", r.vehicles, error) : std::nullopt;
  auto barriers = vehicles ? parseRange(a, "--barriers", r.barriers, error) : std::nullopt;
  auto openings = barriers ? parseRange(a, "--openings", r.openings, error) : std::nullopt;
  auto climb = openings ? parseRange(a, "--climb", r.climb, error) : std::nullopt;
  auto seeds = climb ? parseRange(a, "--seeds", {1, 100}, error) : std::nullopt;
  auto jobs = seeds ? JobsOption(a, error) : std::nullopt;
  auto maxPositions =
      jobs ? a.integer("--max-positions", 1000, 100'000'000, 1'500'000, error) : std::nullopt;
  // Tested only when all options parsed, or this message would replace theirs.
  if (maxPositions && !a.has("--out")) error = "--search needs --out FILE";
  if (!maxPositions || !a.has("--out")) {
    err << "levelgen library: " << error << "\n";
    return kExitUsage;
  }
  // The dereferences from here on rely on the return above.
  r.width = *width;
  r.height = *height;
  r.vehicles = *vehicles;
  r.barriers = *barriers;
  r.openings = *openings;
  r.climb = *climb;
  if (a.has("--lengths")) {
    auto lengths = ParseIntList(a.text("--lengths"));
    if (!lengths || lengths->empty()) {
      err << "levelgen library: --lengths needs a list like 2,2,3\n";
      return kExitUsage;
    }
    r.lengths = *lengths;
  }
  // With --from, seed k climbs on from that library file's puzzles in
  // turn (the k-th modulo their number), not from a drawn lot.
  std::vector<level_model::GridLevel> from;
  if (a.has("--from")) {
    std::ifstream in(a.text("--from"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    for (const LibraryEntry& e : ReadLibraryText(text.str())) {
      level_model::GridLevel core;
      // Entries that do not parse are skipped and do not count in the modulo below. Their error
      // text is dropped; only an empty result is reported.
      if (level_model::ParseCoreText(e.map, core, error)) from.push_back(core);
    }
    if (from.empty()) {
      err << "levelgen library: --from needs a library file\n";
      return kExitUsage;
    }
  }
  const bool carOut = a.flag("--car-out");
  // --car-out implies the safe climb, since only its spec carries the car-out setting.
  const bool safe = a.flag("--safe") || carOut;
  // Appends, so earlier runs' lines stay, and opens before the search so that a bad path fails at
  // once.
  std::ofstream file(a.text("--out"), std::ios::binary | std::ios::app);
  if (!file) {
    err << "levelgen library: cannot write " << a.text("--out") << "\n";
    return kExitUsage;
  }
  std::mutex lock;
  std::size_t written = 0;
  const auto began = std::chrono::steady_clock::now();
  const std::size_t count = static_cast<std::size_t>(seeds->high - seeds->low + 1);
  ForEachIndex(count, *jobs, [&](std::size_t k) {
    // Runs from the highest seed down: with 1-100, k = 0 is seed 100 and k = 99 is seed 1.
    const std::uint64_t seed = static_cast<std::uint64_t>(seeds->low) + (count - 1 - k);
    int steps = 0;
    const CoreSpec spec = specOf(r, seed, steps);
    level_model::GridLevel core;
    if (!from.empty()) {
      // Chosen by the seed's value: with 30 puzzles, seeds 1 and 31 both start from index 1. The
      // number of steps still comes from the seed's spec.
      core = from[seed % from.size()];
    } else if (!level_model::DrawCore(spec, seed, core)) {
      // Ends this seed only; the others go on, and it is missing from the written count.
      return;
    }
    LibraryEntry e;
    e.seed = seed;
    e.climb = steps;
    if (safe) {
      const level_model::SafeClimb climbed =
          level_model::ClimbSafely(core, safeSpecOf(r, steps, *maxPositions, carOut), seed);
      if (!climbed.ok) return;
      e.depth = climbed.depth;
      e.positions = climbed.positions;
      e.map = level_model::WriteCoreText(climbed.level);
    } else {
      // Without climb steps the core is only deepened, and --max-positions plays no part.
      const DeepCore deep =
          steps == 0 ? level_model::DeepenCore(core, spec)
                     : level_model::ClimbFrom(core, spec, seed,
                                              {steps, static_cast<std::uint64_t>(*maxPositions)});
      if (!deep.ok) return;
      e.depth = deep.depth;
      e.positions = deep.positions;
      e.map = level_model::WriteCoreText(deep.level);
    }
    const std::string line = WriteLibraryLine(e);
    // The workers share the file and the counter. The line is built before the lock is taken, so
    // the long work never holds it. Lines land in the order seeds finish, not in seed order.
    std::lock_guard<std::mutex> g(lock);
    file << line << "\n";
    // Flushed line by line, so a run stopped halfway keeps what it has found.
    file.flush();
    ++written;
  });
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  out << count << " seeds, " << written << " puzzles written, " << seconds << " s\n";
  // A finished search counts as a success even when no seed gave a puzzle.
  return kExitOk;
}

}  // namespace levelgen
