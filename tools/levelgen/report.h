#pragma once
// The level report: every grid level of a directory, solved and checked.
#include <string>
#include <vector>

#include "levelgen/model/grid_level.h"
#include "levelgen/model/solver.h"

namespace levelgen {

enum class LevelKind { Regular, Boss, Challenge };

// Challenge assets sit at indices 150 to 159.
inline constexpr int kFirstChallengeIndex = 150;
inline constexpr int kLastChallengeIndex = 159;

LevelKind kindOf(const GridLevel& level);
const char* kindName(LevelKind kind);

struct ReportRow {
  // File name within the directory.
  std::string file;
  // The file held a level; else `level` is empty and the verdict says why.
  bool readable = false;
  GridLevel level;
  Verdict verdict;
};

struct Report {
  // By level index, then by file name for levels without one.
  std::vector<ReportRow> rows;
  // Set when the directory could not be read.
  std::string problem;
  bool allAccepted() const;
};

// Reads every *.json file of `directory`; a file that cannot be read or
// parsed becomes a rejected row.
Report buildReport(const std::string& directory, const SolveOptions& options = {});
// One line per level under a header line, columns padded with spaces.
std::string formatTable(const Report& report);

}  // namespace levelgen
