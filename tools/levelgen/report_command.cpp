/*
 * Builds a measured report of a directory, prints its two tables and, on request, saves the
 * difficulty plot as a PNG. The exit code tells a run that could not be carried out from one that
 * finished but found rejected levels.
 */
#include "levelgen/arguments.h"
#include "levelgen/commands.h"
#include "levelgen/difficulty_plot.h"
#include "levelgen/parallel.h"
#include "levelgen/png_file.h"
#include "levelgen/report.h"

namespace levelgen {

using level_model::SolveOptions;

int ReportCommand(const std::vector<std::string>& args, const std::string& defaultLevels,
                  std::ostream& out, std::ostream& err) {
  std::string error;
  auto a = Arguments::parse(args, {"--levels", "--plot", "--max-states", "--jobs"}, {}, error);
  // Each step runs only when the one before it succeeded, so `error` keeps the first message; if
  // it is empty at the check below, a positional argument was the cause.
  auto maxStates =
      a ? a->unsignedInteger("--max-states", SolveOptions{}.maxStates, error) : std::nullopt;
  std::optional<int> jobs = a && maxStates ? JobsOption(*a, error) : std::nullopt;
  if (!a || !maxStates || !jobs || !a->positional().empty()) {
    err << "levelgen report: " << (error.empty() ? "takes no file argument" : error) << "\n";
    return kExitUsage;
  }
  Report report = BuildReport(a->text("--levels", defaultLevels), {*maxStates, 0}, true, *jobs);
  if (!report.problem.empty()) {
    err << "levelgen report: " << report.problem << "\n";
    return kExitUsage;
  }
  out << FormatTable(report) << "\n" << FormatBands(report);
  if (a->has("--plot") && !WritePng(DrawDifficultyPlot(report.rows), a->text("--plot"), error)) {
    err << "levelgen report: " << error << "\n";
    return kExitUsage;
  }
  return report.allAccepted() ? kExitOk : kExitRejected;
}

}  // namespace levelgen
