/*
 * Takes one level file through reading, parsing and validation, then prints the solution that the
 * validator found. Each stage has to succeed before the next one runs. Argument, file and parse
 * failures go to the error stream with the usage exit code, while a level that is read but not
 * accepted is reported on the normal output with its own exit code. A script can therefore tell a
 * bad call from a bad level.
 */
#include "level_model/level_json.h"
#include "level_model/solver.h"
#include "level_model/swipe.h"
#include "levelgen/arguments.h"
#include "levelgen/commands.h"
#include "levelgen/report.h"
#include "platform/files.h"

namespace levelgen {

using level_model::Direction;
using level_model::DriveName;
using level_model::GridLevel;
using level_model::Move;
using level_model::Solution;
using level_model::Solve;
using level_model::SolveOptions;
using level_model::SwipeFor;
using level_model::SwipeName;
using level_model::ValidateLevel;
using level_model::Verdict;

namespace {

void printSolution(const GridLevel& level, const Solution& s, std::ostream& out) {
  out << "minimum moves: " << s.minMoves << "\n";
  out << "states explored: " << s.statesExplored << "\n";
  out << "solution:\n";
  for (size_t k = 0; k < s.moves.size(); ++k) {
    const Move& m = s.moves[k];
    // A swipe is derived from the vehicle's facing together with the drive, so the same drive can
    // need different swipes on two vehicles. The move's vehicle number is used as an index into
    // the level's vehicles.
    Direction facing = level.vehicles[m.vehicle].facing;
    // Steps are counted from 1, but the vehicle number is printed as the zero-based index.
    out << "  " << k + 1 << ". vehicle " << m.vehicle << " " << DriveName(m.drive) << " (swipe "
        << SwipeName(SwipeFor(facing, m.drive)) << ")\n";
  }
}

}  // namespace

int SolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  auto a = Arguments::parse(args, {"--max-states"}, {}, error);
  // The null test comes first because a failed parse leaves no argument object to ask for
  // positionals. The message below makes the same distinction: the parser's own error, or the
  // wrong number of files.
  if (!a || a->positional().size() != 1) {
    err << "levelgen solve: " << (a ? "needs one level file" : error) << "\n";
    return kExitUsage;
  }
  auto maxStates = a->unsignedInteger("--max-states", SolveOptions{}.maxStates, error);
  if (!maxStates) {
    err << "levelgen solve: " << error << "\n";
    return kExitUsage;
  }
  const std::string& file = a->positional()[0];
  const std::optional<std::string> text = platform::ReadFile(file);
  if (!text) {
    err << "levelgen solve: cannot read " << file << "\n";
    return kExitUsage;
  }
  auto level = ReadLevelText(file, *text, error);
  if (!level) {
    err << "levelgen solve: " << file << ": " << error << "\n";
    return kExitUsage;
  }
  out << file << ": " << level->width << "x" << level->height << " lot, " << level->vehicles.size()
      << " vehicles, " << level->barriers.size() << " barriers, " << level->pedestrians.size()
      << " pedestrians\n";
  Verdict v = ValidateLevel(*level, {*maxStates, 0});
  // The count of explored states is printed on rejection too, so it can be compared with the limit
  // given by --max-states.
  if (!v.accepted) {
    out << "rejected: " << v.reason << "\n";
    out << "states explored: " << v.solution.statesExplored << "\n";
    return kExitRejected;
  }
  printSolution(*level, v.solution, out);
  return kExitOk;
}

}  // namespace levelgen
