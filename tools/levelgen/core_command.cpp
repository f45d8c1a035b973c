// `levelgen core`: draws small walled lots from consecutive seeds, maps
// each one's winnable positions and prints the deepest start found, so that
// the depth such cores reach can be measured before a plan asks for it.
#include <chrono>
#include <fstream>
#include <sstream>

#include "level_model/core_text.h"
#include "level_model/deep_core.h"
#include "level_model/level_json.h"
#include "levelgen/arguments.h"
#include "levelgen/commands.h"

namespace levelgen {

using level_model::CoreSpec;
using level_model::DeepCore;

namespace {

// The numeric options take their defaults from a fresh CoreSpec, so an option left out keeps the
// spec's own value. On nullopt the caller prints `error`.
std::optional<CoreSpec> readSpec(const Arguments& a, std::string& error) {
  CoreSpec spec;
  auto size = ParseSize(a.text("--size", "6x6"));
  if (!size) {
    error = "--size needs WxH, for example 6x6";
    return std::nullopt;
  }
  spec.width = size->first;
  spec.height = size->second;
  auto vehicles = a.integer("--vehicles", 1, level_model::kMaxVehicles, spec.vehicles, error);
  auto barriers = a.integer("--barriers", 0, 200, spec.barriers, error);
  auto openings = a.integer("--openings", 1, 60, spec.openings, error);
  auto costly = a.integer("--costly", 0, 1000, spec.minCostly, error);
  auto candidates = a.integer("--candidates", 1, 100000000, spec.candidates, error);
  if (!vehicles || !barriers || !openings || !costly || !candidates) return std::nullopt;
  // Without --lengths the spec keeps its own lengths. An empty list is refused rather than taken
  // as a wish for the default.
  if (a.has("--lengths")) {
    auto lengths = ParseIntList(a.text("--lengths"));
    if (!lengths || lengths->empty()) {
      error = "--lengths needs a list like 2,2,3";
      return std::nullopt;
    }
    spec.lengths = *lengths;
  }
  spec.vehicles = static_cast<int>(*vehicles);
  spec.barriers = static_cast<int>(*barriers);
  spec.openings = static_cast<int>(*openings);
  spec.minCostly = static_cast<int>(*costly);
  spec.candidates = static_cast<int>(*candidates);
  spec.allowDeadEnds = a.flag("--dead-ends");
  return spec;
}

// A core written by --out: its pieces at the start found.
std::optional<level_model::GridLevel> readCore(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  auto level = level_model::LevelFromJson(text.str(), error);
  // The parser's reason is kept and the path put before it, so the message names the file as well
  // as the problem.
  if (!level) error = path + ": " + error;
  return level;
}

}  // namespace

int CoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  auto a =
      Arguments::parse(args,
                       {"--size", "--vehicles", "--barriers", "--openings", "--costly", "--lengths",
                        "--candidates", "--seed", "--draws", "--climb", "--out", "--from"},
                       {"--dead-ends"}, error);
  // Each step runs only if the one before gave a value, so `a` and `spec` are never read while
  // empty, a later option cannot replace the first error, and testing `climb` alone covers the
  // whole chain.
  std::optional<CoreSpec> spec = a ? readSpec(*a, error) : std::nullopt;
  auto seed = spec ? a->unsignedInteger("--seed", 1, error) : std::nullopt;
  auto draws = seed ? a->integer("--draws", 1, 100000000, 100, error) : std::nullopt;
  auto climb = draws ? a->integer("--climb", 0, 100000000, 0, error) : std::nullopt;
  if (!climb) {
    err << "levelgen core: " << error << "\n";
    return kExitUsage;
  }
  std::optional<level_model::GridLevel> from;
  if (a->has("--from")) {
    from = readCore(a->text("--from"), error);
    if (!from) {
      err << "levelgen core: " << error << "\n";
      return kExitUsage;
    }
  }
  const auto began = std::chrono::steady_clock::now();
  std::optional<DeepCore> best;
  std::uint64_t laid = 0, found = 0, positions = 0;
  // A core read from a file is deepened once; drawn ones one seed after another.
  const std::uint64_t count = from ? 1 : static_cast<std::uint64_t>(*draws);
  // Seeds run upwards from --seed: with --seed 5 --draws 3 they are 5, 6 and 7. With --from there
  // is a single pass, and the seed then matters only to the climb.
  for (std::uint64_t s = *seed; s < *seed + count; ++s) {
    level_model::GridLevel core;
    if (from) {
      core = *from;
    } else if (!level_model::DrawCore(*spec, s, core)) {
      continue;
    }
    ++laid;
    const level_model::ClimbOptions steps{static_cast<int>(*climb)};
    // With --climb 0 the core is mapped as it stands. When climbing, a core from a file is handed
    // over as the place to begin, while ClimbCore gets just the spec and the seed: the core drawn
    // above then only shows that this seed yields a lot.
    const DeepCore deep = *climb == 0 ? level_model::DeepenCore(core, *spec)
                          : from      ? level_model::ClimbFrom(core, *spec, s, steps)
                                      : level_model::ClimbCore(*spec, s, steps);
    // Added before the check for a start, because the average printed at the end is over all laid
    // lots, also those without one.
    positions += deep.positions;
    if (!deep.ok) continue;
    ++found;
    // Only a strictly deeper start replaces the best, so the lowest seed wins a tie. Depths 12,
    // 15, 15, 17 print three lines, for 12, 15 and 17.
    if (best && deep.depth <= best->depth) continue;
    best = deep;
    // The extra moves are those beyond one per vehicle: a start 19 moves deep with 8 vehicles has
    // 11 extra.
    out << "seed " << s << ": " << deep.positions << " positions, start " << deep.depth
        << " moves (" << deep.depth - static_cast<int>(deep.level.vehicles.size())
        << " extra), worst +" << deep.worse << ", " << deep.deadEnds << " dead ends\n";
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // The average is a whole number, so 7 positions over 2 lots print as 3. With no lot laid it
  // prints 0 instead of dividing by zero.
  out << *draws << " draws, " << laid << " laid, " << found << " with a start, "
      << (laid ? positions / laid : 0) << " positions a core on average, " << seconds << " s\n";
  // Leaves before --out is opened, so a run that finds nothing does not empty a file written
  // earlier.
  if (!best) return kExitRejected;
  // Rows come out quoted and with a comma, the form in which a core map stands in source code.
  for (const std::string& row : level_model::WriteCoreText(best->level))
    out << "  \"" << row << "\",\n";
  if (a->has("--out")) {
    std::ofstream file(a->text("--out"), std::ios::binary | std::ios::trunc);
    file << level_model::LevelToJson(best->level);
    // Closing flushes the buffer, so the test below also catches a write that fails only at that
    // point.
    file.close();
    if (!file) {
      err << "levelgen core: cannot write " << a->text("--out") << "\n";
      return kExitUsage;
    }
  }
  return kExitOk;
}

}  // namespace levelgen
