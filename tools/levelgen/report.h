#pragma once
// The level report: every level of a directory - game level assets
// (level_NNN.json) or grid level files - put on the grid, solved and checked.
#include <optional>
#include <string>
#include <vector>

#include "level_model/grid_level.h"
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
Report BuildReport(const std::string& directory, const level_model::SolveOptions& options = {});
// One line per level under a header line, columns padded with spaces.
std::string FormatTable(const Report& report);

}  // namespace levelgen
