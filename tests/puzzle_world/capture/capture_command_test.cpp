// The command `zazurir-capture AUTHORING.json LEVEL.json`, run in-process
// as a function, and once as the real executable.
#include "capture/capture_command.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>

#include "capture_fixture.h"
#include "platform/files.h"
#include "puzzle_world/level_data_json.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using capture_testing::ExpectHandSetFieldsKept;
using capture_testing::ReadText;
using capture_testing::WriteText;

// Both paths are made by joining a macro to a literal at compile time, so each macro must expand
// to a string literal. The tests read these files as sources only; each Workspace works on copies.
const std::string kExample = ZZ_CAPTURE_EXAMPLES_DIR "/level_sample.authoring.json";
const std::string kDesignerLevel = ZZ_CAPTURE_FIXTURES_DIR "/designer_level.json";

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

// The log capture is built before the command runs and lives until the return, so each run has its
// own. The two streams are separate, which lets a test check that a success leaves err empty and a
// failure leaves out empty.
ToolRun run(const std::vector<std::string>& args) {
  testing_support::LogCapture quiet;
  std::ostringstream out, err;
  int code = capture::RunCaptureCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// Counts newline characters, so text without a final newline is one short: "a\n" gives 1, "a"
// gives 0. A check for one line therefore also demands that the message ends with a newline.
int lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// Uses EXPECT_TRUE because the ASSERT macros need a function returning void. After a failed read
// the test goes on with whatever the level holds, and the failure is already recorded.
LevelData readLevel(const std::string& path) {
  LevelData level;
  std::string error;
  EXPECT_TRUE(ReadLevelDataText(ReadText(path), path, level, error)) << error;
  return level;
}

// A copy of the designer's asset and of the example scene in a directory of the test's own.
struct Workspace {
  // Must stay the first member: the initializers of the two paths below call dir.file(), and
  // members are initialized in declaration order.
  testing_support::TempDir dir;
  std::string level = dir.file("level_007.json");
  std::string scene = dir.file("level_007.authoring.json");
  // Runs after the paths are set. The command writes its result over the level file, so it must be
  // given a copy.
  Workspace() {
    WriteText(level, ReadText(kDesignerLevel));
    WriteText(scene, ReadText(kExample));
  }
};

TEST(CaptureCommand, WritesTheCapturedLayoutAndKeepsTheHandSetFields) {
  Workspace w;
  // Read before the run, because the command replaces this same file.
  const LevelData before = readLevel(w.level);
  ToolRun r = run({w.scene, w.level});
  ASSERT_EQ(r.code, capture::kExitOk) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            w.level + ": captured 4 vehicles, 1 barriers, 1 pedestrians from " + w.scene + "\n");
  const LevelData after = readLevel(w.level);
  ExpectHandSetFieldsKept(after, before);
  // The comparison above only shows the flag is equal to what it was; this pins it to false. A
  // capture does not mark the asset as stored, so a later run will capture into it again.
  EXPECT_FALSE(after.dataAlreadyStored);
  EXPECT_EQ(after.vehiclePrefabIndexArr, (std::vector<int32_t>{0, 0, 1, 2}));
  EXPECT_EQ(after.vehicleROTArr[3], (platform::Vec3{0, 270, 0}));
  EXPECT_TRUE(after.hasCharactersInIt);
  // The routes, which the capture fills after its "Save Completed", are in the file too.
  ASSERT_EQ(after.characterWPArr.size(), 1u);
  EXPECT_EQ(after.characterWPArr[0].waypointsCount, 2);
  // Written in the asset format, with no temporary file left behind.
  EXPECT_EQ(ReadText(w.level), LevelDataToJsonText(after));
  EXPECT_EQ(
      platform::RemoveAtomicWriteLeftovers(std::filesystem::path(w.level).parent_path().string()),
      0);
}

TEST(CaptureCommand, AnAssetAlreadyStoredIsLeftUntouchedAndTheCommandSaysSo) {
  Workspace w;
  LevelData stored = readLevel(w.level);
  stored.dataAlreadyStored = true;
  // The added newline makes this text differ from what the command itself writes, which is
  // LevelDataToJsonText with nothing after it. A command that read the asset and wrote the same
  // data back would lose the newline and fail the comparison at the end.
  const std::string text = LevelDataToJsonText(stored) + "\n";
  WriteText(w.level, text);
  ToolRun r = run({w.scene, w.level});
  // A stored asset is a normal outcome, not a failure: the exit code is the same as for a capture,
  // and only the message tells them apart.
  EXPECT_EQ(r.code, capture::kExitOk);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, w.level + ": dataAlreadyStored is set, the asset is left untouched\n");
  EXPECT_EQ(ReadText(w.level), text);
}

TEST(CaptureCommand, WrongUseGivesOneLineAndExitTwo) {
  // No argument, one and three lie around the two that are required. The whole of err is compared,
  // so a complaint about a file that cannot be opened would fail here too.
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {"a.json"}, {"a", "b", "c"}}) {
    ToolRun r = run(args);
    EXPECT_EQ(r.code, capture::kExitUsage);
    EXPECT_EQ(r.err, "zazurir-capture: expected AUTHORING.json LEVEL.json (see --help)\n");
  }
  // This is also a single argument, so it has to be recognised before the count is judged, or it
  // would end as wrong use like "a.json" above.
  ToolRun help = run({"--help"});
  EXPECT_EQ(help.code, capture::kExitOk);
  EXPECT_NE(help.out.find("usage: zazurir-capture AUTHORING.json LEVEL.json"), std::string::npos);
}

// Bad input: one line naming the file (and field or child), exit 1, the asset as it was.
struct BadInput {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // letters, digits and underscores.
  const char* name;
  // Applied to the workspace before the run.
  void (*spoil)(Workspace&);
  // Which file the line names: the scene (true) or the level asset.
  bool namesScene;
  // A part of the message, searched for anywhere in the line; the start of the line is checked
  // separately against the file's path.
  const char* says;
  // When set, the run may write no more than this many bytes to a file, as
  // on a full disk.
  size_t diskBytes = 0;
  // googletest finds this by argument lookup and prints the name for a failing case instead of the
  // raw bytes of the struct.
  friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }
};

// Changes only the first match. The assertion makes a pattern that no longer occurs in the file
// fail, rather than leave the input valid and the case testing nothing. It leaves this helper
// only, so the calling test still runs on.
void replaceIn(const std::string& path, const std::string& from, const std::string& to) {
  std::string text = ReadText(path);
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  WriteText(path, text.replace(at, from.size(), to));
}

class CaptureCommandBadInput : public testing::TestWithParam<BadInput> {};

// Each case spoils a fresh workspace, records the asset as it then stands, runs the command and
// compares. The record comes after spoil() because some cases damage or remove the asset itself.
TEST_P(CaptureCommandBadInput, GivesOneLineAndLeavesTheAssetAsItWas) {
  Workspace w;
  GetParam().spoil(w);
  // MissingAsset removes the file, so there is no text to compare; the test then requires that the
  // failed run has not created one.
  const bool levelExists = std::filesystem::exists(w.level);
  const std::string before = levelExists ? ReadText(w.level) : "";
  // Stays empty unless the case sets diskBytes, as WriteFails does with 16. It is filled only
  // after the workspace has been written, so that the limit meets the command's writes and not the
  // test's own.
  std::optional<testing_support::FileSizeLimit> fullDisk;
  if (GetParam().diskBytes) fullDisk.emplace(GetParam().diskBytes);
  ToolRun r = run({w.scene, w.level});
  // Ends the limit's life straight after the run, before the checks.
  fullDisk.reset();
  EXPECT_EQ(r.code, capture::kExitFailed);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(lines(r.err), 1) << r.err;
  const std::string expected =
      "zazurir-capture: " + (GetParam().namesScene ? w.scene : w.level) + ": ";
  // With start position 0, rfind can match only at the very beginning, so this is a starts-with
  // test: 0 when the line opens with the expected text, npos otherwise.
  EXPECT_EQ(r.err.rfind(expected, 0), 0u) << r.err;
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  EXPECT_EQ(std::filesystem::exists(w.level), levelExists);
  if (levelExists) {
    EXPECT_EQ(ReadText(w.level), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CaptureCommandBadInput,
    testing::Values(
        BadInput{"MissingScene", [](Workspace& w) { std::filesystem::remove(w.scene); }, true,
                 "no such file"},
        BadInput{"MissingAsset", [](Workspace& w) { std::filesystem::remove(w.level); }, false,
                 "no such file"},
        BadInput{"SceneNotJson", [](Workspace& w) { WriteText(w.scene, "{ \"vehicles\": [ "); },
                 true, "not valid JSON"},
        BadInput{"AssetNotJson", [](Workspace& w) { WriteText(w.level, "level seven"); }, false,
                 "not valid JSON"},
        BadInput{"AssetFieldMissing",
                 [](Workspace& w) { replaceIn(w.level, "\"envNum\": 3,", ""); }, false,
                 "field \"envNum\": missing"},
        BadInput{"SceneTemplateOutOfRange",
                 [](Workspace& w) { replaceIn(w.scene, "{\"prefab\": 1, ", "{\"prefab\": 9, "); },
                 true, "field \"vehicles[2].prefab\": 9 is not a vehicle template (0 to 3"},
        BadInput{"SceneNestedDeep",
                 [](Workspace& w) {
                   // The 48000 opening brackets are matched by 48000 closing ones, so the nesting
                   // depth alone makes the reader refuse the text.
                   replaceIn(w.scene, "\"angles\": [0, 90, 0]",
                             "\"angles\": " + std::string(48000, '[') + std::string(48000, ']'));
                 },
                 true, "not valid JSON: nested deeper than 64 levels"},
        BadInput{"ScenePositionBeyondAnyLot",
                 [](Workspace& w) { replaceIn(w.scene, "[6.25, 1, 5]", "[6.25, 1e300, 5]"); }, true,
                 "field \"vehicles[2].position\": number out of range"},
        BadInput{"SceneMemberMisspelt",
                 [](Workspace& w) { replaceIn(w.scene, "\"scale\"", "\"scael\""); }, true,
                 "field \"barriers[0].scael\""},
        BadInput{"SceneChildWithoutItsComponent",
                 [](Workspace& w) {
                   // The first match is the third vehicle; children are counted from zero, hence
                   // child 2 in the message.
                   replaceIn(w.scene, "{\"prefab\": 1, ", "{\"template\": \"RoadBarrier\", ");
                 },
                 true, "vehiclesContainer child 2 \"RoadBarrier\" has no MovementScript"},
        BadInput{"FewerVehiclesThanTheTotal",
                 [](Workspace& w) {
                   replaceIn(w.scene, "\"totalVehicles\": 4", "\"totalVehicles\": 6");
                 },
                 true, "vehiclesContainer has 4 children, fewer than totalVehicles (6)"},
        BadInput{"WriteFails",
                 // Where the new asset is written first, before it replaces the old one.
                 [](Workspace&) {}, false, "not written: cannot write", 16}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- executable

struct ProcessRun {
  // The exit code, or -1 when the process could not be started or did not exit normally.
  int code;
  std::string out;
  std::string err;
};

// popen gives back only standard output, so standard error goes to a file in dir and is read
// afterwards. The shell splits args at spaces, which is how two paths travel in one string.
ProcessRun runExecutable(const std::string& args, const testing_support::TempDir& dir) {
  const std::string errFile = dir.file("stderr.txt");
  const std::string cmd = std::string(ZZ_CAPTURE_BINARY) + " " + args + " 2>" + errFile;
  FILE* pipe = popen(cmd.c_str(), "r");
  std::string out;
  // fgets takes at most 511 characters at a time; a longer line arrives in pieces that are
  // appended in order.
  std::array<char, 512> buf{};
  while (pipe && fgets(buf.data(), buf.size(), pipe)) out += buf.data();
  // pclose waits for the process to end, so the error file is complete before it is read. It
  // returns a wait status rather than an exit code, which is why the macros below unpack it.
  const int status = pipe ? pclose(pipe) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadText(errFile)};
}

TEST(CaptureExecutable, CapturesTheExampleAndReportsABadSceneInOneLine) {
  Workspace w;
  ProcessRun good = runExecutable(w.scene + " " + w.level, w.dir);
  EXPECT_EQ(good.code, 0) << good.err;
  EXPECT_EQ(good.err, "");
  EXPECT_NE(good.out.find("captured 4 vehicles"), std::string::npos) << good.out;
  EXPECT_EQ(readLevel(w.level).vehiclePrefabIndexArr.size(), 4u);

  // Kept for the last check: the good run must have changed the asset, or finding it unchanged
  // after the bad run would prove little.
  const std::string written = ReadText(w.level);
  replaceIn(w.scene, "{\"prefab\": 1, ", "{\"template\": \"RoadBarrier\", ");
  // Puts the designer's asset back, so the bad run starts from a layout that has not been captured
  // yet.
  WriteText(w.level, ReadText(kDesignerLevel));
  const std::string designer = ReadText(w.level);
  ProcessRun bad = runExecutable(w.scene + " " + w.level, w.dir);
  EXPECT_EQ(bad.code, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "zazurir-capture: " + w.scene +
                         ": vehiclesContainer child 2 \"RoadBarrier\" has no MovementScript\n");
  EXPECT_EQ(ReadText(w.level), designer);
  EXPECT_NE(written, designer);
}

}  // namespace
