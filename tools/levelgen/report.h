#pragma once
// The level report: every level of a directory - game level assets
// (level_NNN.json) or grid level files - put on the grid, solved, checked
// and measured (level_figures.h), and the figures summed up by band of the
// curve.
#include <optional>
#include <string>
#include <vector>

#include "level_model/grid_level.h"
#include "level_model/level_figures.h"
#include "level_model/solver.h"

namespace levelgen {

enum class LevelKind { Regular, Boss, Challenge };

// Challenge assets sit at indices 150 to 159.
inline constexpr int kFirstChallengeIndex = 150;
inline constexpr int kLastChallengeIndex = 159;

LevelKind KindOf(const level_model::GridLevel& level);
const char* KindName(LevelKind kind);

struct ReportRow {
  // File name within the directory.
  std::string file;
  // The file held a level; else `level` is empty and the verdict says why.
  bool readable = false;
  level_model::GridLevel level;
  level_model::Verdict verdict;
  // Measured when the level is accepted and the report asked for them.
  level_model::LevelFigures figures;
};

struct Report {
  // By level index, then by file name for levels without one.
  std::vector<ReportRow> rows;
  // Set when the directory could not be read.
  std::string problem;
  bool allAccepted() const;
};

// A level file's text, either kind; a level asset takes its index from the
// file name. Nullopt with `error` set when it holds no level.
std::optional<level_model::GridLevel> ReadLevelText(const std::string& path,
                                                    const std::string& text, std::string& error);

// Reads every *.json file of `directory`; a file that cannot be read or
// parsed becomes a rejected row.
// `measure` adds each accepted level's figures (level_figures.h): minutes
// for the shipped set, where solving alone takes seconds - so the levels
// are read and measured on up to `threads` threads.
Report BuildReport(const std::string& directory, const level_model::SolveOptions& options = {},
                   bool measure = false, int threads = 1);
// One line per level under a header line, columns padded with spaces.
std::string FormatTable(const Report& report);

// The bands of the curve: levels 1-10, 11-33, 34-66 and the challenges.
enum class Band { First, Middle, Late, Challenges };
inline constexpr Band kAllBands[] = {Band::First, Band::Middle, Band::Late, Band::Challenges};
const char* BandName(Band band);
std::optional<Band> BandOf(const level_model::GridLevel& level);

// A band's accepted levels summed up: ranges over its levels.
struct BandFigures {
  int levels = 0;
  int fewestVehicles = 0, mostVehicles = 0;
  int leastExtra = 0, mostExtra = 0;
  int shortestChain = 0, longestChain = 0;
  // Over the levels whose positions were all mapped.
  int leastWorstGap = 0, mostWorstGap = 0;
  // Levels whose worst position within reach is 6 or more moves from the start's.
  int costlyLevels = 0;
  double medianRandomRatio = 0, leastRandomRatio = 0, mostRandomRatio = 0;
  int deadEndLevels = 0;
  // Levels whose map of positions was too large to finish.
  int unmapped = 0;
  // Levels that a player timing the crossings of routes wins in fewer moves.
  int timedShortcuts = 0;
  level_model::GadgetSet gadgets = 0;
};

BandFigures SumUpBand(const Report& report, Band band);
// The bands as a table, one line each under a header line.
std::string FormatBands(const Report& report);

}  // namespace levelgen
