#include <sstream>

#include "levelgen/arguments.h"
#include "levelgen/commands.h"
#include "levelgen/report.h"
#include "levelgen/ship.h"
#include "platform/files.h"

namespace levelgen {

using level_model::GridLevel;

namespace {

std::string describe(const ShippedLevel& s) {
  std::ostringstream line;
  const GridLevel& l = s.level;
  line << KindName(KindOf(l)) << " " << l.width << "x" << l.height << ", " << l.vehicles.size()
       << " vehicles, " << l.barriers.size() << " barriers, " << l.pedestrians.size()
       << " pedestrians, " << s.solution.minMoves << " moves";
  if (l.isBossLevel) line << " (budget " << l.totalMoves << ")";
  line << (s.seed ? ", seed " + std::to_string(s.seed) : ", hand-made");
  return line.str();
}

}  // namespace

int ShipCommand(const std::vector<std::string>& args, const std::string& defaultLevels,
                std::ostream& out, std::ostream& err) {
  std::string error;
  auto a = Arguments::parse(args, {"--levels"}, {"--check"}, error);
  if (!a || !a->positional().empty()) {
    err << "levelgen ship: " << (error.empty() ? "takes no file argument" : error) << "\n";
    return kExitUsage;
  }
  const std::string dir = a->text("--levels", defaultLevels);
  const bool check = a->flag("--check");
  std::vector<GridLevel> earlier;
  int failures = 0;
  for (const PlannedLevel& planned : ShippedPlan()) {
    const std::string file = AssetFileName(planned.index);
    ShippedLevel s = ShipLevel(planned, earlier, dir);
    if (!s.ok) {
      err << file << ": " << s.problem << "\n";
      ++failures;
      continue;
    }
    earlier.push_back(s.level);
    const std::string path = dir + "/" + file;
    const bool same = platform::ReadFile(path) == s.assetText;
    std::string verdict = same ? "unchanged" : check ? "differs" : "written";
    if (!same && check) ++failures;
    if (!same && !check && !platform::WriteFileAtomically(path, s.assetText, &error)) {
      err << file << ": " << error << "\n";
      return kExitUsage;
    }
    out << file << ": " << describe(s) << ", " << verdict << "\n";
  }
  return failures == 0 ? kExitOk : kExitRejected;
}

}  // namespace levelgen
