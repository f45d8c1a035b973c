/*
 * Reads the JSON levels of a directory into rows, has each validated and, on request, measured,
 * then renders the rows as a table by level and a summary by band. BuildReport fills the rows on
 * several threads, each call writing its own slot, and sorts them afterwards, so their order does
 * not depend on the thread count. A file that cannot be read or parsed becomes a row with a reason
 * instead of ending the run. FormatTable prints the rows as they are, whereas SumUpBand folds in
 * just the accepted ones of its band.
 */
#include "levelgen/report.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "level_asset/level_asset.h"
#include "level_model/level_json.h"
#include "levelgen/parallel.h"
#include "platform/files.h"
#include "puzzle_world/level_data_json.h"

namespace levelgen {

using level_model::GridLevel;
using level_model::LevelFromJson;
using level_model::Solution;
using level_model::SolveOptions;
using level_model::SolveStatus;
using level_model::ValidateLevel;

namespace {

// Looks for the quoted marker anywhere in the text without parsing it. A file lacking the marker
// goes to the asset reader, so a damaged grid file may be reported with that reader's error.
bool isGridLevelText(const std::string& text) {
  return text.find("\"zazurir-grid-level\"") != std::string::npos;
}

// A game level asset, put on the grid; its index comes from its file name.
std::optional<GridLevel> assetLevel(const std::filesystem::path& path, const std::string& text,
                                    std::string& error) {
  LevelData asset;
  if (!ReadLevelDataText(text, path.filename().string(), asset, error)) return std::nullopt;
  int index = -1;
  // level_007.json gives 7, as %d reads decimal despite the leading zeros. A name that does not
  // begin with level_ and a number passes on -1, the mark of a level without an index.
  if (std::sscanf(path.filename().string().c_str(), "level_%d.json", &index) != 1) index = -1;
  return level_asset::GridLevelOf(asset, index, error);
}

// Positions the map of a level may hold (about 45 bytes each): the late
// levels reach 3.5 to 3.6 million, above the model's default bound, and a
// level not mapped could hide dead ends (level 56 does: about 250,000).
constexpr std::uint64_t kMappedPositions = 8'000'000;

// Builds its result in a local row, so BuildReport can run it for several files at once. The early
// returns leave `readable` false and put the cause in the verdict.
ReportRow readRow(const std::filesystem::path& path, const SolveOptions& options, bool measure) {
  ReportRow row;
  row.file = path.filename().string();
  const std::optional<std::string> text = platform::ReadFile(path.string());
  if (!text) {
    row.verdict.reason = "unreadable file";
    return row;
  }
  std::string error;
  auto level = ReadLevelText(path.string(), *text, error);
  if (!level) {
    row.verdict.reason = "unreadable: " + error;
    return row;
  }
  row.readable = true;
  row.level = *level;
  row.verdict = ValidateLevel(row.level, options);
  // A rejected level keeps default figures; cellsOf prints dashes in their place and SumUpBand
  // skips the row.
  if (measure && row.verdict.accepted) {
    level_model::FigureOptions measure;
    measure.maxStates = options.maxStates;
    measure.maxSpaceStates = kMappedPositions;
    row.figures = level_model::MeasureLevel(row.level, measure);
  }
  return row;
}

// A wrong move that costs this many moves or more counts.
constexpr int kCostlyGap = 6;

// File names break ties, such as two grid files that both claim index 12. Names are unique within
// a directory, so no two rows compare equal and the unstable std::sort still gives one fixed
// order.
bool before(const ReportRow& a, const ReportRow& b) {
  // Levels without an index come last.
  bool aIndexed = a.level.index >= 0;
  bool bIndexed = b.level.index >= 0;
  if (aIndexed != bIndexed) return aIndexed;
  if (a.level.index != b.level.index) return a.level.index < b.level.index;
  return a.file < b.file;
}

std::string pad(const std::string& s, size_t width, bool right) {
  // Text at or over the width comes back whole, which also keeps the unsigned subtraction below
  // from wrapping round.
  if (s.size() >= width) return s;
  std::string fill(width - s.size(), ' ');
  return right ? fill + s : s + fill;
}

std::string known(int value) {
  // A negative value means unknown and prints as a dash, while 0 is a real result.
  return value >= 0 ? std::to_string(value) : "-";
}

std::string ratio(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The order of the cells must match the header and the alignment flags in FormatTable, as they are
// paired by position alone. A move count needs a solved level, the figures an accepted one, and
// the worst position and dead ends a complete map as well. A level that is solved yet rejected
// therefore still shows its minimum moves.
std::vector<std::string> cellsOf(const ReportRow& row) {
  const GridLevel& l = row.level;
  const Solution& s = row.verdict.solution;
  const level_model::LevelFigures& f = row.figures;
  const bool solved = s.status == SolveStatus::Solved;
  const bool measured = row.verdict.accepted;
  const bool mapped = measured && f.space.complete;
  return {l.index >= 0 ? std::to_string(l.index) : "-",
          KindName(KindOf(l)),
          std::to_string(l.width) + "x" + std::to_string(l.height),
          std::to_string(l.vehicles.size()),
          std::to_string(l.barriers.size() + l.closedExits.size()),
          std::to_string(l.pedestrians.size()),
          solved ? std::to_string(s.minMoves) : "-",
          measured ? known(f.extra) : "-",
          measured ? std::to_string(f.chain) : "-",
          mapped ? "+" + std::to_string(f.worstGap) : "-",
          mapped ? std::to_string(f.space.deadEnds) : "-",
          measured ? ratio(f.randomRatio) : "-",
          l.isBossLevel ? std::to_string(l.totalMoves) : "-",
          row.verdict.accepted ? "ok" : "rejected: " + row.verdict.reason,
          row.file,
          measured ? level_model::GadgetList(f.gadgets) : "-"};
}

// Columns padded to their widest cell, numbers right-aligned, the last one unpadded.
std::string formatColumns(const std::vector<std::vector<std::string>>& lines,
                          const std::vector<bool>& right) {
  // The widths are sized from the flags but indexed by cell without a check, so no line may have
  // more cells than `right` has entries.
  std::vector<size_t> widths(right.size(), 0);
  for (const auto& line : lines) {
    for (size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], line[c].size());
  }
  std::string out;
  for (const auto& line : lines) {
    std::string text;
    for (size_t c = 0; c < line.size(); ++c) {
      if (c > 0) text += "  ";
      text += c + 1 == line.size() ? line[c] : pad(line[c], widths[c], right[c]);
    }
    out += text + "\n";
  }
  return out;
}

// 4 and 9 give "4-9", while 4 and 4 give just "4".
std::string range(int low, int high) {
  return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

}  // namespace

std::optional<GridLevel> ReadLevelText(const std::string& path, const std::string& text,
                                       std::string& error) {
  return isGridLevelText(text) ? LevelFromJson(text, error) : assetLevel(path, text, error);
}

LevelKind KindOf(const GridLevel& level) {
  // Tested before the boss flag, so a boss level at index 155 counts as a challenge. A level
  // without an index can still be one through `carOutVehicle`.
  if (level.carOutVehicle >= 0 ||
      (level.index >= kFirstChallengeIndex && level.index <= kLastChallengeIndex)) {
    return LevelKind::Challenge;
  }
  return level.isBossLevel ? LevelKind::Boss : LevelKind::Regular;
}

const char* KindName(LevelKind kind) {
  switch (kind) {
    case LevelKind::Regular:
      return "regular";
    case LevelKind::Boss:
      return "boss";
    case LevelKind::Challenge:
      return "challenge";
  }
  // Reached only by a value outside the enum; without a default label, compilers can warn when a
  // new kind is not handled.
  return "?";
}

bool Report::allAccepted() const {
  // An unreadable directory also has no rows, and all_of is true for none, so `problem` has to be
  // tested too.
  return problem.empty() && std::all_of(rows.begin(), rows.end(),
                                        [](const ReportRow& r) { return r.verdict.accepted; });
}

Report BuildReport(const std::string& directory, const SolveOptions& options, bool measure,
                   int threads) {
  Report report;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  // With `ec` passed, a directory that cannot be opened gives an empty loop and an error code
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  if (ec) {
    report.problem = "cannot read the directory " + directory + ": " + ec.message();
    return report;
  }
  // Sized before the threads start, so each call assigns to an element of its own and the vector
  // never reallocates under them.
  report.rows.resize(files.size());
  ForEachIndex(files.size(), threads,
               [&](std::size_t i) { report.rows[i] = readRow(files[i], options, measure); });
  std::sort(report.rows.begin(), report.rows.end(), before);
  return report;
}

std::string FormatTable(const Report& report) {
  const std::vector<std::string> header = {
      "index", "kind",  "lot",       "vehicles", "walls",  "pedestrians", "min moves", "extra",
      "chain", "worst", "dead ends", "random",   "budget", "verdict",     "file",      "gadgets"};
  std::vector<std::vector<std::string>> lines = {header};
  for (const ReportRow& row : report.rows) lines.push_back(cellsOf(row));
  return formatColumns(lines, {true, false, false, true, true, true, true, true, true, true, true,
                               true, true, false, false, false});
}

const char* BandName(Band band) {
  switch (band) {
    case Band::First:
      return "1-10";
    case Band::Middle:
      return "11-33";
    case Band::Late:
      return "34-66";
    case Band::Challenges:
      return "challenges";
  }
  return "?";
}

std::optional<Band> BandOf(const GridLevel& level) {
  if (KindOf(level) == LevelKind::Challenge) return Band::Challenges;
  if (level.index < 0) return std::nullopt;
  // Indices start at 0 and the bands count from 1: index 9 is level 10, the last of First, index
  // 10 opens Middle and index 33, level 34, opens Late. Late has no upper bound here, so index 70
  // would fall in it too.
  const int number = level.index + 1;
  return number <= 10 ? Band::First : number <= 33 ? Band::Middle : Band::Late;
}

BandFigures SumUpBand(const Report& report, Band band) {
  BandFigures b;
  std::vector<double> ratios;
  // Kept apart from the level count: when the band's first level has no complete map, the first
  // mapped one after it must still set both ends of the range.
  bool firstMapped = true;
  for (const ReportRow& row : report.rows) {
    // BandOf gives nullopt for a level with no index that is not a challenge; that equals no band,
    // so such levels are left out of every summary.
    if (!row.verdict.accepted || BandOf(row.level) != band) continue;
    const level_model::LevelFigures& f = row.figures;
    const int vehicles = static_cast<int>(row.level.vehicles.size());
    // The first level sets both ends of each range, since starting from the struct's zeros would
    // hold the minimums at 0. Vehicle counts of 7, 5 and 9 give 7-7, then 5-7, then 5-9.
    const bool first = b.levels++ == 0;
    auto widen = [first](int& low, int& high, int value) {
      low = first ? value : std::min(low, value);
      high = first ? value : std::max(high, value);
    };
    widen(b.fewestVehicles, b.mostVehicles, vehicles);
    widen(b.leastExtra, b.mostExtra, f.extra);
    widen(b.shortestChain, b.longestChain, f.chain);
    if (f.space.complete) {
      // The worst position is only known where every position was mapped.
      auto widenMapped = [&](int& low, int& high, int value) {
        low = firstMapped ? value : std::min(low, value);
        high = firstMapped ? value : std::max(high, value);
      };
      widenMapped(b.leastWorstGap, b.mostWorstGap, f.worstGap);
      firstMapped = false;
    }
    ratios.push_back(f.randomRatio);
    b.costlyLevels += f.worstGap >= kCostlyGap;
    b.deadEndLevels += f.space.complete && f.space.deadEnds > 0;
    b.unmapped += !f.space.complete;
    // A negative timed minimum means there is none; without the first test it would pass as lower
    // than the solver's minimum and count as a shortcut.
    b.timedShortcuts += f.timedMinMoves >= 0 && f.timedMinMoves < row.verdict.solution.minMoves;
    b.gadgets |= f.gadgets;
  }
  if (!ratios.empty()) {
    // The median: one level where random play sinks into a dead end would
    // swamp a mean.
    std::sort(ratios.begin(), ratios.end());
    // Ratios of 1.5, 2, 3 and 9 give the mean of the middle two, 2.5; with 1.5, 2 and 9 the middle
    // one, 2, is taken.
    const size_t n = ratios.size();
    b.medianRandomRatio = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    b.leastRandomRatio = ratios.front();
    b.mostRandomRatio = ratios.back();
  }
  return b;
}

std::string FormatBands(const Report& report) {
  std::vector<std::vector<std::string>> lines = {
      {"band", "levels", "vehicles", "extra moves", "longest chain", "worst position",
       "costly (+6)", "random / minimum", "dead-end levels", "timed shortcuts", "gadgets"}};
  for (Band band : kAllBands) {
    const BandFigures b = SumUpBand(report, band);
    // A band without accepted levels gets no line, so the zeros of its empty figures are not shown
    // as results.
    if (b.levels == 0) continue;
    lines.push_back({BandName(band), std::to_string(b.levels),
                     range(b.fewestVehicles, b.mostVehicles), range(b.leastExtra, b.mostExtra),
                     range(b.shortestChain, b.longestChain),
                     "+" + range(b.leastWorstGap, b.mostWorstGap), std::to_string(b.costlyLevels),
                     ratio(b.medianRandomRatio) + " (" + ratio(b.leastRandomRatio) + "-" +
                         ratio(b.mostRandomRatio) + ")",
                     std::to_string(b.deadEndLevels) +
                         (b.unmapped ? " (" + std::to_string(b.unmapped) + " unmapped)" : ""),
                     std::to_string(b.timedShortcuts), level_model::GadgetList(b.gadgets)});
  }
  return formatColumns(lines, {false, true, true, true, true, true, true, true, true, true, false});
}

}  // namespace levelgen
