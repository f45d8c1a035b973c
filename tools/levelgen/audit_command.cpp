// `levelgen audit`: the level set as a set of puzzles (audit.h), level by
// level, and every point it misses.
#include <bit>
#include <cstdio>

#include "levelgen/arguments.h"
#include "levelgen/audit.h"
#include "levelgen/commands.h"
#include "levelgen/parallel.h"
#include "levelgen/ship.h"

namespace levelgen {

namespace {

// A ratio of 0 stands for a level the random player did not measure, so it prints as "-" instead
// of "0.0"; 3.14 prints as "3.1". The result is built as a std::string before the local buffer
// goes out of scope.
std::string ratioText(double r) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", r);
  return r > 0 ? text : "-";
}

void printTable(const Audit& audit, std::ostream& out) {
  out << "| level | vehicles | minimum | extra | filler | ideas | new | random / minimum |\n"
      << "|---|---|---|---|---|---|---|---|\n";
  for (const AuditRow& r : audit.rows) {
    // Levels with a car-out vehicle show "-" under extra, since that figure is kept for regular
    // levels.
    out << "| " << LevelName(r.level.index) << " | " << r.vehicles << " | " << r.minMoves << " | "
        << (r.level.carOutVehicle >= 0 ? "-" : std::to_string(r.extra)) << " | "
        << r.essence.filler.size() << " | " << level_model::IdeaList(r.ideas) << " | "
        << (r.fresh ? level_model::IdeaList(r.fresh) : "") << " | " << ratioText(r.randomRatio)
        << " |\n";
  }
}

}  // namespace

int AuditCommand(const std::vector<std::string>& args, const std::string& defaultLevels,
                 std::ostream& out, std::ostream& err) {
  std::string error;
  auto a = Arguments::parse(args, {"--levels", "--jobs"}, {"--no-random"}, error);
  // An empty `a` gives an empty `jobs`, so the one test below covers both failures and `*a` may be
  // used after it.
  auto jobs = a ? JobsOption(*a, error) : std::nullopt;
  if (!jobs) {
    err << "levelgen audit: " << error << "\n";
    return kExitUsage;
  }
  const std::string dir = a->text("--levels", defaultLevels);
  std::vector<level_model::GridLevel> levels;
  std::vector<int> indices;
  for (int i = 0; i < 66; ++i) indices.push_back(i);
  for (int i = 150; i < 160; ++i) indices.push_back(i);
  for (int index : indices) {
    // The first level that cannot be loaded ends the command before any of the table is printed,
    // so the audit runs on all 76 levels or not at all.
    auto level = ShippedAsset(index, dir, error);
    if (!level) {
      err << "levelgen audit: " << error << "\n";
      return kExitUsage;
    }
    levels.push_back(*level);
  }
  AuditOptions options;
  options.random = !a->flag("--no-random");
  options.threads = *jobs;
  const Audit audit = AuditLevels(levels, options);
  printTable(audit, out);
  // An idea set holds one bit per idea, so the count of set bits is the number of ideas: bits 1011
  // count as 3.
  out << "\n"
      << audit.distinctPuzzles << " distinct puzzles of " << audit.rows.size() << "; "
      << std::popcount(static_cast<unsigned>(audit.ideas)) << " ideas ("
      << level_model::IdeaList(audit.ideas) << ")\n";
  for (const AuditProblem& p : audit.problems) out << "point " << p.point << ": " << p.text << "\n";
  return audit.problems.empty() ? kExitOk : kExitRejected;
}

}  // namespace levelgen
