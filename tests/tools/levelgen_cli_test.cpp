/*
 * Drives the level generator's command line inside the test process and checks its report, plot,
 * canvas and library code directly. Commands go through RunLevelgen with string streams for
 * output, so a test can look at the exit code, stdout and stderr together. Tests that need files
 * put them in a temporary directory of their own and share nothing else. What a command writes is
 * mostly read back and solved afresh, so the figures it states are checked against the solver
 * instead of against stored output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "level_model/core_text.h"
#include "level_model/level_builders.h"
#include "level_model/level_json.h"
#include "level_model/solver.h"
#include "level_model/state_space.h"
#include "levelgen/commands.h"
#include "levelgen/difficulty_plot.h"
#include "levelgen/library_file.h"
#include "levelgen/library_levels.h"
#include "levelgen/png_file.h"
#include "levelgen/report.h"
#include "support/temp_dir.h"

using namespace levelgen;
using namespace level_model;
using level_builders::Car;

namespace {

// Binary mode keeps the bytes on disk equal to the text. The stream closes on return, so the tool
// run next sees the whole file.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A file that cannot be opened reads as an empty string, so a command that wrote nothing shows up
// in the caller's parse or comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

// `levels` is the directory the tool falls back on when the arguments carry no --levels; the
// report test relies on that.
ToolRun run(const std::vector<std::string>& args, const std::string& levels = "") {
  std::ostringstream out, err;
  int code = RunLevelgen(args, levels, out, err);
  return {code, out.str(), err.str()};
}

// A small set: a regular level, a boss level, a challenge, an unsolvable one
// and a file that is not a level.
void writeSet(const testing_support::TempDir& dir) {
  GridLevel regular = level_builders::Lot(6, 8);
  regular.index = 0;
  regular.vehicles = {Car(0, 1, 2, "+X"), Car(3, 3, 2, "+Z"), Car(1, 6, 3, "-X")};
  writeFile(dir.file("level_001.json"), LevelToJson(regular));
  GridLevel boss = level_builders::LoopLevel();
  boss.index = 10;
  boss.isBossLevel = true;
  // The boss solves in 5 moves, so a budget of 9 leaves it acceptable; the report test looks for
  // this 9 in the table.
  boss.totalMoves = 9;
  writeFile(dir.file("level_011.json"), LevelToJson(boss));
  GridLevel challenge = level_builders::LoopLevel();
  challenge.index = 150;
  challenge.carOutVehicle = 0;
  writeFile(dir.file("challenge_01.json"), LevelToJson(challenge));
  GridLevel stuck = level_builders::Lot(6, 4);
  stuck.index = 5;
  stuck.vehicles = {Car(2, 1, 2, "+X")};
  // Barriers at x 0 and 5 close both ends of row 1 in a lot six cells wide, so the car along that
  // row has no way out.
  stuck.barriers = {{0, 1}, {5, 1}};
  writeFile(dir.file("level_006.json"), LevelToJson(stuck));
  writeFile(dir.file("notes.json"), "{ not json");
  writeFile(dir.file("readme.txt"), "ignored");
}

TEST(Report, EveryLevelOfTheDirectoryByIndexWithItsVerdict) {
  testing_support::TempDir dir;
  writeSet(dir);
  Report r = BuildReport(dir.path(), {}, true);
  ASSERT_TRUE(r.problem.empty());
  // Six files give five rows: the .txt file gets none, while the broken .json keeps a row so that
  // its failure is reported.
  ASSERT_EQ(r.rows.size(), 5u);
  // Rows follow the level index, not the file name: challenge_01.json sorts first by name but
  // stands fourth here with index 150.
  EXPECT_EQ(r.rows[0].level.index, 0);
  EXPECT_EQ(r.rows[1].level.index, 5);
  EXPECT_EQ(r.rows[2].level.index, 10);
  EXPECT_EQ(r.rows[3].level.index, 150);
  // With no index to sort by, the unreadable file comes after the levels.
  EXPECT_EQ(r.rows[4].file, "notes.json");
  EXPECT_TRUE(r.rows[0].verdict.accepted);
  EXPECT_EQ(r.rows[1].verdict.reason, "unsolvable");
  EXPECT_EQ(r.rows[2].verdict.solution.minMoves, 5);
  EXPECT_EQ(KindOf(r.rows[2].level), LevelKind::Boss);
  EXPECT_EQ(KindOf(r.rows[3].level), LevelKind::Challenge);
  EXPECT_NE(r.rows[4].verdict.reason.find("unreadable"), std::string::npos);
  EXPECT_FALSE(r.allAccepted());

  std::string table = FormatTable(r);
  std::istringstream lines(table);
  std::string header, first;
  std::getline(lines, header);
  std::getline(lines, first);
  EXPECT_NE(header.find("min moves"), std::string::npos);
  EXPECT_NE(header.find("budget"), std::string::npos);
  // index, kind, lot, vehicles, walls, pedestrians, min moves, extra, chain,
  // worst, dead ends, random, budget, verdict, file, gadgets.
  std::istringstream cells(first);
  // Splitting at white space fits this row because no cell in it up to the verdict holds a space.
  // A row with "rejected: unsolvable" would shift what follows its verdict, and the header's "min
  // moves" is two words, which is why the header is searched as text.
  std::vector<std::string> words;
  for (std::string w; cells >> w;) words.push_back(w);
  ASSERT_GE(words.size(), 16u);
  EXPECT_EQ(words[0], "0");
  EXPECT_EQ(words[1], "regular");
  EXPECT_EQ(words[2], "6x8");
  EXPECT_EQ(words[3], "3");
  EXPECT_EQ(words[6], "3");
  EXPECT_EQ(words[7], "0");
  // This level sets no move budget, which prints as a dash and still fills its column, keeping the
  // verdict at word 13.
  EXPECT_EQ(words[12], "-");
  EXPECT_EQ(words[13], "ok");
  // The boss row: budget 9, then its verdict. The match includes the two spaces between columns,
  // so a change of table spacing breaks it.
  EXPECT_NE(table.find("  9  ok"), std::string::npos) << table;

  // The bands with levels in them, one line each under the header.
  const std::string bands = FormatBands(r);
  // Four newlines are the header and three bands: indices 0 and 5 are levels 1 and 6, index 10 is
  // level 11, and index 150 is a challenge.
  EXPECT_EQ(std::count(bands.begin(), bands.end(), '\n'), 4) << bands;
  EXPECT_NE(bands.find("\n1-10 "), std::string::npos) << bands;
  EXPECT_NE(bands.find("\n11-33 "), std::string::npos) << bands;
  EXPECT_NE(bands.find("\nchallenges "), std::string::npos) << bands;
  // Levels 1 and 6 both belong to 1-10, but the unsolvable one is left out of the band's count.
  EXPECT_EQ(SumUpBand(r, Band::First).levels, 1);
}

TEST(Report, MissingDirectoryIsAProblem) {
  // A report that could not read its directory must not pass for accepted merely because it holds
  // no rejected level.
  Report r = BuildReport("/nonexistent/levels");
  EXPECT_FALSE(r.problem.empty());
  EXPECT_FALSE(r.allAccepted());
}

// PNG header: signature, then the IHDR chunk with width and height.
std::pair<int, int> pngSize(const std::string& png) {
  // PNG stores numbers with the high byte first. The casts matter where char is signed: for the
  // bytes 00 00 04 B0 (1200), an uncast B0 would widen to FFFFFFB0 and overwrite the 04.
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) |
           (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  // 8 signature bytes, 4 of chunk length and 4 of chunk type put the width at 16 and the height at
  // 20, so the string must hold at least 24 bytes.
  return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

// Compares exactly, so one pixel in the pure colour is enough and a blended shade does not count.
bool hasColour(const Canvas& c, Rgb colour) {
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (c.at(x, y) == colour) return true;
    }
  }
  return false;
}

TEST(Plot, DrawsBothSeriesAndMarksBossesAndChallenges) {
  testing_support::TempDir dir;
  writeSet(dir);
  Report r = BuildReport(dir.path());
  Canvas c = DrawDifficultyPlot(r.rows);
  EXPECT_EQ(c.width(), kPlotWidth);
  EXPECT_EQ(c.height(), kPlotHeight);
  EXPECT_TRUE(hasColour(c, kMovesColour));
  EXPECT_TRUE(hasColour(c, kVehiclesColour));
  EXPECT_TRUE(hasColour(c, kBossColour));
  EXPECT_TRUE(hasColour(c, kChallengeColour));
  std::string png = EncodePng(c);
  ASSERT_GT(png.size(), 24u);
  // The signature's first byte is not a letter, so the check starts at the second.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(pngSize(png), std::make_pair(kPlotWidth, kPlotHeight));
}

TEST(Plot, ChallengesSitOverTheirTenthOfTheRegularLevels) {
  GridLevel level;
  level.index = 150;
  // From here to index 159 are nine steps over 63.2 - 3.8 = 59.4, or 6.6 levels a step. The first
  // challenge stands in the middle of its tenth: 0.5 + 6.6 / 2 = 3.8.
  EXPECT_NEAR(PlotPosition(level, 0), 3.8, 1e-9);
  level.index = 159;
  EXPECT_NEAR(PlotPosition(level, 0), 63.2, 1e-9);
  level.index = 10;
  // The index decides the place, and row 3 is ignored. Without an index, as with -1 below, the row
  // stands in: 3 + 1 = 4.
  EXPECT_EQ(PlotPosition(level, 3), 11);
  level.index = -1;
  EXPECT_EQ(PlotPosition(level, 3), 4);
}

TEST(Canvas, TextUsesTheBitmapFontAndClipsAtTheEdges) {
  Canvas c(40, 10, {255, 255, 255});
  c.text(0, 0, "1", {0, 0, 0});
  // The digit 1's stem is its middle column.
  EXPECT_EQ(c.at(2, 3), (Rgb{0, 0, 0}));
  EXPECT_EQ(c.at(0, 3), (Rgb{255, 255, 255}));
  // Two glyphs five pixels wide with a one-pixel gap make 11, doubled by the scale to 22; no gap
  // follows the last glyph.
  EXPECT_EQ(Canvas::textWidth("AB", 2), 22);
  // Both ends lie off the 40-pixel canvas, yet the part inside must still reach the last column.
  c.line(-5, 5, 100, 5, {1, 2, 3});
  EXPECT_EQ(c.at(39, 5), (Rgb{1, 2, 3}));
}

TEST(LevelgenTool, SolvePrintsTheSolutionWithItsSwipes) {
  testing_support::TempDir dir;
  writeFile(dir.file("loop.json"), LevelToJson(level_builders::LoopLevel()));
  ToolRun r = run({"solve", dir.file("loop.json")});
  EXPECT_EQ(r.code, kExitOk) << r.err;
  EXPECT_NE(r.out.find("minimum moves: 5"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("1. vehicle 0 forward (swipe right)"), std::string::npos) << r.out;
}

TEST(LevelgenTool, ExitCodesTellRejectedFromBadUse) {
  testing_support::TempDir dir;
  GridLevel stuck = level_builders::Lot(6, 4);
  stuck.vehicles = {Car(2, 1, 2, "+X")};
  stuck.barriers = {{0, 1}, {5, 1}};
  writeFile(dir.file("stuck.json"), LevelToJson(stuck));
  ToolRun rejected = run({"solve", dir.file("stuck.json")});
  EXPECT_EQ(rejected.code, kExitRejected);
  EXPECT_NE(rejected.out.find("rejected: unsolvable"), std::string::npos);
  // A file that cannot be read is bad use; rejection is kept for a level that was read and failed.
  EXPECT_EQ(run({"solve", dir.file("missing.json")}).code, kExitUsage);
  EXPECT_EQ(run({"solve"}).code, kExitUsage);
  EXPECT_EQ(run({"frobnicate"}).code, kExitUsage);
  EXPECT_EQ(run({}).code, kExitUsage);
  EXPECT_EQ(run({"--help"}).code, kExitOk);
  EXPECT_EQ(run({"generate", "--moves", "3", "--vehicles", "3"}).code, kExitUsage);
  EXPECT_EQ(run({"generate", "--moves", "3", "--vehicles", "3", "--size", "6by8"}).code,
            kExitUsage);
  // Well-formed options with an impossible target: three vehicles need at least a move apiece, so
  // two moves cannot do. That is a rejection, not bad use.
  EXPECT_EQ(run({"generate", "--moves", "2", "--vehicles", "3", "--size", "6x8"}).code,
            kExitRejected);
  // Thread counts: at least one, whole numbers only.
  for (const char* jobs : {"0", "-2", "two", "1000"}) {
    // 1000 is a whole number above one, so its refusal shows that there is an upper limit too.
    EXPECT_EQ(run({"ship", "--check", "--jobs", jobs}).code, kExitUsage) << jobs;
    EXPECT_EQ(run({"report", "--levels", dir.path(), "--jobs", jobs}).code, kExitUsage) << jobs;
  }
}

TEST(LevelgenTool, GenerateWritesALevelThatSolvesToItsTarget) {
  testing_support::TempDir dir;
  ToolRun g = run({"generate", "--seed", "5", "--moves", "10", "--vehicles", "9", "--size", "6x8",
                   "--barriers", "4", "--pedestrians", "1", "--index", "10", "--boss", "3", "--out",
                   dir.file("boss.json")});
  ASSERT_EQ(g.code, kExitOk) << g.err;
  std::string error;
  auto level = LevelFromJson(ReadFile(dir.file("boss.json")), error);
  ASSERT_TRUE(level.has_value()) << error;
  EXPECT_EQ(level->index, 10);
  EXPECT_TRUE(level->isBossLevel);
  // --boss gives the spare moves on top of the minimum: 10 + 3 = 13.
  EXPECT_EQ(level->totalMoves, 13);
  ASSERT_TRUE(level->generatedFrom.has_value());
  EXPECT_EQ(level->generatedFrom->seed, 5u);
  ToolRun s = run({"solve", dir.file("boss.json")});
  EXPECT_NE(s.out.find("minimum moves: 10"), std::string::npos) << s.out;
  // The same command prints the same level.
  ToolRun again =
      run({"generate", "--seed", "5", "--moves", "10", "--vehicles", "9", "--size", "6x8",
           "--barriers", "4", "--pedestrians", "1", "--index", "10", "--boss", "3"});
  // Without --out the level goes to stdout, so this compares the two runs byte for byte.
  EXPECT_EQ(again.out, ReadFile(dir.file("boss.json")));
}

// The core search writes its deepest start, which the solver then solves
// in the moves the search stated; bad options are refused.
TEST(LevelgenTool, CoreWritesTheDeepestStartItFound) {
  testing_support::TempDir dir;
  ToolRun c =
      run({"core", "--size", "5x5", "--vehicles", "5", "--barriers", "2", "--openings", "4",
           "--lengths", "2", "--costly", "0", "--draws", "6", "--out", dir.file("core.json")});
  ASSERT_EQ(c.code, kExitOk) << c.err;
  const size_t at = c.out.rfind(" moves (");
  ASSERT_NE(at, std::string::npos) << c.out;
  // Cuts the number out of the last "start N moves (" in the output. In "start 12 moves (" the
  // digits begin 6 characters in and " moves (" begins at 8, so the length is 8 - 0 - 6 = 2.
  const std::string moves =
      c.out.substr(c.out.rfind("start ", at) + 6, at - c.out.rfind("start ", at) - 6);
  ToolRun s = run({"solve", dir.file("core.json")});
  // The newline ends the number, so an expected 1 cannot match a printed 12.
  EXPECT_NE(s.out.find("minimum moves: " + moves + "\n"), std::string::npos) << c.out << s.out;
  // The core read back is the same start, printed as the plan's map.
  ToolRun from = run({"core", "--from", dir.file("core.json"), "--costly", "0"});
  ASSERT_EQ(from.code, kExitOk) << from.err;
  EXPECT_NE(from.out.find("start " + moves + " moves ("), std::string::npos) << from.out;
  EXPECT_NE(from.out.find("  \"+"), std::string::npos) << from.out;
  // Compares from the first quoted map row to the end of both outputs, so anything printed after
  // the map must agree as well.
  EXPECT_EQ(from.out.substr(from.out.find("  \"+")), c.out.substr(c.out.find("  \"+")));
  EXPECT_EQ(run({"core", "--from", dir.file("none.json")}).code, kExitUsage);
  EXPECT_EQ(run({"core", "--candidates", "0"}).code, kExitUsage);
  EXPECT_EQ(run({"core", "--size", "5by5"}).code, kExitUsage);
  EXPECT_EQ(run({"core", "--vehicles", "0"}).code, kExitUsage);
  // No 2x2 lot holds nine vehicles.
  EXPECT_EQ(run({"core", "--size", "2x2", "--vehicles", "9", "--draws", "3"}).code, kExitRejected);
}

// The library search appends one line a puzzle found, which the evaluation
// reads back and lays in a lot; its ranges are checked.
TEST(LevelgenTool, LibrarySearchWritesPuzzlesTheEvaluationReadsBack) {
  testing_support::TempDir dir;
  const std::string file = dir.file("library.txt");
  ToolRun search =
      run({"library",    "--search", "--out",      file,       "--seeds",   "1-12",       "--jobs",
           "2",          "--width",  "5-5",        "--height", "5-5",       "--vehicles", "4-5",
           "--barriers", "1-2",      "--openings", "4-6",      "--lengths", "2"});
  ASSERT_EQ(search.code, kExitOk) << search.err;
  const std::vector<LibraryEntry> entries = ReadLibraryText(ReadFile(file));
  // With no entries the loop below would check nothing and the test would pass.
  ASSERT_FALSE(entries.empty()) << search.out;
  for (const LibraryEntry& e : entries) {
    level_model::GridLevel core;
    std::string error;
    ASSERT_TRUE(level_model::ParseCoreText(e.map, core, error)) << error;
    EXPECT_EQ(core.width, 5);
    EXPECT_EQ(level_model::Solve(core).minMoves, e.depth) << WriteLibraryLine(e);
    EXPECT_EQ(ReadLibraryLine(WriteLibraryLine(e))->map, e.map);
  }
  ToolRun table = run({"library", "--evaluate", file, "--lot", "7x10", "--jobs", "1"});
  ASSERT_EQ(table.code, kExitOk) << table.err;
  // Searching backwards from position 0 can match only at the start, which makes this a test that
  // the output begins with the header.
  EXPECT_EQ(table.out.rfind("entry\tseed\tminimum", 0), 0u) << table.out;
  EXPECT_EQ(run({"library", "--search", "--seeds", "1-2"}).code, kExitUsage);
  // A range whose low end exceeds its high end is refused, not swapped.
  EXPECT_EQ(run({"library", "--search", "--out", file, "--width", "7-3"}).code, kExitUsage);
  EXPECT_EQ(run({"library"}).code, kExitUsage);
}

// The climb for moves beyond one per vehicle (--safe) starts from drawn
// lots or, with --from, from a library's puzzles in turn, and writes starts
// the solver agrees with and from which no dead end is within reach.
TEST(LevelgenTool, LibrarySafeClimbWritesStartsWithoutDeadEnds) {
  testing_support::TempDir dir;
  const std::string drawn = dir.file("drawn.txt"), climbed = dir.file("climbed.txt");
  const std::vector<std::string> ranges{
      "--width",    "5-6", "--height", "5-6",   "--vehicles", "4-6", "--barriers", "0-3",
      "--openings", "4-6", "--climb",  "15-15", "--jobs",     "2",   "--safe"};
  // Takes the arguments by value, so the shared ranges are appended to a copy and both searches
  // run under the same limits.
  auto search = [&](std::vector<std::string> args) {
    args.insert(args.end(), ranges.begin(), ranges.end());
    return run(args);
  };
  ASSERT_EQ(search({"library", "--search", "--out", drawn, "--seeds", "1-6"}).code, kExitOk);
  const std::vector<LibraryEntry> first = ReadLibraryText(ReadFile(drawn));
  ASSERT_FALSE(first.empty());
  ToolRun on = search({"library", "--search", "--out", climbed, "--seeds", "1-2", "--from", drawn});
  ASSERT_EQ(on.code, kExitOk) << on.err;
  std::vector<LibraryEntry> all = ReadLibraryText(ReadFile(climbed));
  // Two seeds climbing from the drawn puzzles give one line apiece.
  EXPECT_EQ(all.size(), 2u);
  // Puzzles from both kinds of start go through the same checks.
  all.insert(all.end(), first.begin(), first.end());
  for (const LibraryEntry& e : all) {
    SCOPED_TRACE(WriteLibraryLine(e));
    level_model::GridLevel core;
    std::string error;
    ASSERT_TRUE(level_model::ParseCoreText(e.map, core, error)) << error;
    EXPECT_LE(core.width, 6);
    // Explores the positions reachable from the start, which gives both the distance to a solution
    // and the number of positions that no longer have one.
    const level_model::SpaceFigures f = level_model::MapStateSpace(core);
    EXPECT_EQ(f.startDistance, e.depth);
    EXPECT_EQ(f.deadEnds, 0u);
  }
}

// A level picked from the library reads back as written and lays its map
// in the lot's +X, +Z corner with its routes and car-out vehicle.
TEST(LevelgenTool, ALibraryLevelReadsBackAndLaysInItsLot) {
  LibraryLevel l;
  l.index = 151;
  l.width = 6;
  l.height = 8;
  l.carOut = 1;
  l.map = {"+###+", "#.A.#", "..aX#", "#Bb.#", "+.#.+"};
  l.routes = {level_model::Pedestrian{{{0, 0}, {2, 0}}}};
  const std::string line = WriteLibraryLevel(l);
  // Index, lot size, car-out vehicle, map rows joined by slashes, then the route's cells joined by
  // semicolons. The fields are split at spaces, so a map row cannot contain one.
  EXPECT_EQ(line, "151 6x8 1 +###+/#.A.#/..aX#/#Bb.#/+.#.+ 0,0;2,0");
  auto back = ReadLibraryLevel(line);
  ASSERT_TRUE(back);
  EXPECT_EQ(WriteLibraryLevel(*back), line);
  // The border takes one character on each side of the 5x5 map, leaving 3x3 cells. Pushed into the
  // corner of a 6x8 lot they start at 6 - 3 = 3 and 8 - 3 = 5.
  auto level = LayLibraryLevel(*back);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->carOutVehicle, 1);
  // Routes are already in the lot's coordinates and come through unshifted, unlike the vehicles of
  // the map.
  EXPECT_EQ(level->pedestrians, l.routes);
  // The map's -X, -Z corner on cell (3, 5) of the 6x8 lot.
  EXPECT_EQ(level->vehicles[0].cell, (level_model::Cell{4, 6}));
  EXPECT_FALSE(ReadLibraryLevel("151 6by8 1 +###+ -"));
  // Vehicles count from 0 and the map holds just A and B, so 5 names none of them and the level
  // cannot be laid.
  l.carOut = 5;
  EXPECT_FALSE(LayLibraryLevel(l)) << "no sixth vehicle";
}

TEST(LevelgenTool, ReportWritesTheTableAndThePlot) {
  testing_support::TempDir dir;
  writeSet(dir);
  std::string plot = dir.file("curve.png");
  ToolRun r = run({"report", "--plot", plot}, dir.path());
  // The set holds an unsolvable level and an unreadable file.
  EXPECT_EQ(r.code, kExitRejected);
  EXPECT_NE(r.out.find("rejected: unsolvable"), std::string::npos) << r.out;
  // The plot is written even though the report ends in a rejection.
  EXPECT_EQ(pngSize(ReadFile(plot)), std::make_pair(kPlotWidth, kPlotHeight));
  EXPECT_EQ(run({"report", "--levels", dir.file("nothing")}).code, kExitUsage);
}

}  // namespace
