/*
 * Remakes the planned levels whose asset index lies in the asked range and writes each asset that
 * changed, or with --check only compares. Planned levels before the range are read from the levels
 * directory instead, and ShipLevels gets them as layouts not to repeat. Nothing is written until
 * the whole range has been made. A level that could not be made is reported and counted while the
 * rest go on.
 */
#include <limits>
#include <optional>
#include <sstream>

#include "levelgen/arguments.h"
#include "levelgen/commands.h"
#include "levelgen/library_levels.h"
#include "levelgen/parallel.h"
#include "levelgen/report.h"
#include "levelgen/ship.h"
#include "platform/files.h"

namespace levelgen {

using level_model::GridLevel;

namespace {

// Only generated levels carry a nonzero seed, so a seed of 0 leaves the library lookup to tell a
// picked level from a hand-made one.
std::string describe(const ShippedLevel& s) {
  std::ostringstream line;
  const GridLevel& l = s.level;
  line << KindName(KindOf(l)) << " " << l.width << "x" << l.height << ", " << l.vehicles.size()
       << " vehicles, " << l.barriers.size() << " barriers, " << l.pedestrians.size()
       << " pedestrians, " << s.solution.minMoves << " moves";
  if (l.isBossLevel) line << " (budget " << l.totalMoves << ")";
  line << (s.seed                            ? ", seed " + std::to_string(s.seed)
           : FindLibraryLevel(s.level.index) ? ", from the library"
                                             : ", hand-made");
  return line.str();
}

// "150-159" as (150, 159).
std::optional<std::pair<int, int>> parseRange(const std::string& text) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return std::nullopt;
  auto first = ParseIntList(text.substr(0, dash));
  auto last = ParseIntList(text.substr(dash + 1));
  // Each side must be a single number, since ParseIntList can return several.
  if (!first || !last || first->size() != 1 || last->size() != 1) return std::nullopt;
  return std::make_pair(first->front(), last->front());
}

}  // namespace

int ShipCommand(const std::vector<std::string>& args, const std::string& defaultLevels,
                std::ostream& out, std::ostream& err) {
  std::string error;
  auto a = Arguments::parse(args, {"--levels", "--only", "--jobs"}, {"--check"}, error);
  // Without --only the range takes in every index; a malformed --only empties it, which the check
  // below rejects.
  std::optional<std::pair<int, int>> only = std::make_pair(0, std::numeric_limits<int>::max());
  if (a && a->has("--only")) only = parseRange(a->text("--only"));
  // Every core by default: the levels are made independently (ship.h).
  std::optional<int> jobs = a ? JobsOption(*a, error) : std::nullopt;
  if (!a || !a->positional().empty() || !only || !jobs) {
    if (error.empty())
      error = only ? "takes no file argument" : "--only needs FIRST-LAST asset indices";
    err << "levelgen ship: " << error << "\n";
    return kExitUsage;
  }
  const auto [firstIndex, lastIndex] = *only;
  const std::string dir = a->text("--levels", defaultLevels);
  const bool check = a->flag("--check");
  std::vector<GridLevel> earlier;
  std::vector<PlannedLevel> range;
  for (const PlannedLevel& planned : ShippedPlan()) {
    // Stopping here relies on the plan running in ascending index: 0 to 65, then 150 to 159. With
    // --only 150-159, the levels 0 to 65 go to `earlier`.
    if (planned.index > lastIndex) break;
    if (planned.index >= firstIndex) {
      range.push_back(planned);
      continue;
    }
    // Made before the range: as it stands in the directory, so that no
    // level of the range repeats it.
    if (auto shipped = ShippedAsset(planned.index, dir, error)) earlier.push_back(*shipped);
  }
  const std::vector<ShippedLevel> made = ShipLevels(range, std::move(earlier), dir, *jobs);
  int failures = 0;
  for (std::size_t i = 0; i < range.size(); ++i) {
    const ShippedLevel& s = made[i];
    const std::string file = AssetFileName(range[i].index);
    if (!s.ok) {
      err << file << ": " << s.problem << "\n";
      ++failures;
      continue;
    }
    const std::string path = dir + "/" + file;
    // A missing file reads as nullopt, which never equals the text, so it counts as changed.
    const bool same = platform::ReadFile(path) == s.assetText;
    std::string verdict = same ? "unchanged" : check ? "differs" : "written";
    if (!same && check) ++failures;
    // A failed write ends the command at once; assets written before it stay.
    if (!same && !check && !platform::WriteFileAtomically(path, s.assetText, &error)) {
      err << file << ": " << error << "\n";
      return kExitUsage;
    }
    out << file << ": " << describe(s) << ", " << verdict << "\n";
  }
  return failures == 0 ? kExitOk : kExitRejected;
}

}  // namespace levelgen
