#include "levelgen/report.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "level_asset/level_asset.h"
#include "level_model/level_json.h"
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

bool isGridLevelText(const std::string& text) {
  return text.find("\"zazurir-grid-level\"") != std::string::npos;
}

// A game level asset, put on the grid; its index comes from its file name.
std::optional<GridLevel> assetLevel(const std::filesystem::path& path, const std::string& text,
                                    std::string& error) {
  LevelData asset;
  if (!ReadLevelDataText(text, path.filename().string(), asset, error)) return std::nullopt;
  int index = -1;
  if (std::sscanf(path.filename().string().c_str(), "level_%d.json", &index) != 1) index = -1;
  return level_asset::GridLevelOf(asset, index, error);
}

ReportRow readRow(const std::filesystem::path& path, const SolveOptions& options) {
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
  return row;
}

bool before(const ReportRow& a, const ReportRow& b) {
  // Levels without an index come last.
  bool aIndexed = a.level.index >= 0;
  bool bIndexed = b.level.index >= 0;
  if (aIndexed != bIndexed) return aIndexed;
  if (a.level.index != b.level.index) return a.level.index < b.level.index;
  return a.file < b.file;
}

std::string pad(const std::string& s, size_t width, bool right) {
  if (s.size() >= width) return s;
  std::string fill(width - s.size(), ' ');
  return right ? fill + s : s + fill;
}

std::vector<std::string> cellsOf(const ReportRow& row) {
  const GridLevel& l = row.level;
  const Solution& s = row.verdict.solution;
  bool solved = s.status == SolveStatus::Solved;
  return {l.index >= 0 ? std::to_string(l.index) : "-",
          KindName(KindOf(l)),
          std::to_string(l.width) + "x" + std::to_string(l.height),
          std::to_string(l.vehicles.size()),
          std::to_string(l.barriers.size()),
          std::to_string(l.pedestrians.size()),
          solved ? std::to_string(s.minMoves) : "-",
          std::to_string(s.statesExplored),
          l.isBossLevel ? std::to_string(l.totalMoves) : "-",
          row.verdict.accepted ? "ok" : "rejected: " + row.verdict.reason,
          row.file};
}

}  // namespace

std::optional<GridLevel> ReadLevelText(const std::string& path, const std::string& text,
                                       std::string& error) {
  return isGridLevelText(text) ? LevelFromJson(text, error) : assetLevel(path, text, error);
}

LevelKind KindOf(const GridLevel& level) {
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
  return "?";
}

bool Report::allAccepted() const {
  return problem.empty() && std::all_of(rows.begin(), rows.end(),
                                        [](const ReportRow& r) { return r.verdict.accepted; });
}

Report BuildReport(const std::string& directory, const SolveOptions& options) {
  Report report;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  if (ec) {
    report.problem = "cannot read the directory " + directory + ": " + ec.message();
    return report;
  }
  for (const auto& path : files) report.rows.push_back(readRow(path, options));
  std::sort(report.rows.begin(), report.rows.end(), before);
  return report;
}

std::string FormatTable(const Report& report) {
  const std::vector<std::string> header = {"index",    "kind",        "lot",       "vehicles",
                                           "barriers", "pedestrians", "min moves", "states",
                                           "budget",   "verdict",     "file"};
  std::vector<std::vector<std::string>> lines = {header};
  for (const ReportRow& row : report.rows) lines.push_back(cellsOf(row));
  std::vector<size_t> widths(header.size(), 0);
  for (const auto& line : lines) {
    for (size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], line[c].size());
  }
  // Numbers right-aligned, words left-aligned; the last column unpadded.
  const std::vector<bool> right = {true, false, false, true,  true, true,
                                   true, true,  true,  false, false};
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

}  // namespace levelgen
