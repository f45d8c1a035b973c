// Runs the real executable headless, as a player's machine would.
#include <gtest/gtest.h>
#include <limits.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/data_directory_hold.h"
#include "game_run.h"
#include "platform/assets.h"
#include "platform/data_directory.h"
#include "platform/files.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// The splash screen loads the progress once per process, writing the first
// file of a new player.
TEST(Executable, AFirstHeadlessRunWritesTheSaveFile) {
  testing_support::TempDir dir;
  GameRun r = RunGame("--headless --frames 10 --scene SplashScreen --data-dir " + dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir.file("SavedGame.json"))) << r.output;
  EXPECT_NE(r.output.find("10 frames"), std::string::npos) << r.output;
}

TEST(Executable, UnknownOptionsExitWithTwoAndOneLine) {
  GameRun r = RunGame("--no-such-option");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.output, "zazurir: unknown option \"--no-such-option\" (see --help)\n");
  testing_support::TempDir dir;
  const GameRun nowhere = RunGame("--headless --frames 1 --scene Nowhere --data-dir " + dir.path());
  EXPECT_EQ(nowhere.exitCode, 2);
  // It names the scenes there are.
  for (const char* scene :
       {"Consent", "SplashScreen", "MainMenu", "ZazurirEvu", "LotManagementAStar"})
    EXPECT_NE(nowhere.output.find(scene), std::string::npos) << nowhere.output;
  EXPECT_EQ(RunGame("--headless --frames 1 --ads-config /nonexistent.json --data-dir " + dir.path())
                .exitCode,
            2);
}

TEST(Executable, EverySceneNameStartsARun) {
  for (const char* scene :
       {"Consent", "SplashScreen", "MainMenu", "ZazurirEvu", "LotManagementAStar"}) {
    testing_support::TempDir dir;
    GameRun r = RunGame(std::string("--headless --frames 30 --scene ") + scene + " --data-dir " +
                        dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(std::string("on scene \"") + scene + "\""), std::string::npos)
        << r.output;
  }
}

// The autoplay ends on one line saying how the level went, and succeeds only
// when it was won. On level 35 the run's first app-open ad comes up in the
// middle of the first swipe and takes it; the swipe is made again.
TEST(Executable, AutoplayPlaysALevelAndChallengeToTheEnd) {
  for (const std::string level : {"--level 11", "--level 35", "--challenge 2"}) {
    SCOPED_TRACE(level);
    testing_support::TempDir dir;
    GameRun r = RunGame("--headless " + level + " --autoplay --data-dir " + dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::string name = level.substr(2, level.find(' ') - 2) + level.substr(level.find(' '));
    EXPECT_NE(r.output.find("\n" + name + ": won, moves "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(", seconds "), std::string::npos) << r.output;
  }
}

// The check by hints prints its line and succeeds only on a win in the
// scrambled position's minimum; the player's own hints are left as they were.
TEST(Executable, AutoplayByHintsReportsMovesHintsAndTheRemainingMinimum) {
  testing_support::TempDir dir;
  GameRun r = RunGame("--headless --level 30 --scramble 12 --seed 4 --autoplay-hints --data-dir " +
                      dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const size_t line = r.output.find("\nlevel 30: won, moves ");
  ASSERT_NE(line, std::string::npos) << r.output;
  int moves = -1, hints = -1, remaining = -2;
  ASSERT_EQ(std::sscanf(r.output.c_str() + line,
                        "\nlevel 30: won, moves %d, hints %d, remaining minimum %d", &moves, &hints,
                        &remaining),
            3);
  EXPECT_EQ(moves, remaining);
  EXPECT_EQ(hints, moves);
  EXPECT_EQ(platform::ReadFile(dir.file("prefs.json")).value_or("").find("1000000"),
            std::string::npos);
}

// ---------------------------------------------------------------- hostile places

int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Each of these once let the game play on, log an error at every save and
// exit 0 with nothing stored.
TEST(Executable, AnUnusableDataDirectoryStopsTheStartWithOneLineAndTwo) {
  testing_support::TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("file"), "x"));
  for (const std::string& place : {dir.file("file"), std::string("/dev/null"),
                                   std::string("/proc/self/zazurir"), std::string("/proc/self")}) {
    GameRun r = RunGame("--headless --frames 10 --data-dir " + place);
    EXPECT_EQ(r.exitCode, 2) << place << ": " << r.output;
    EXPECT_EQ(lineCount(r.output), 1) << r.output;
    EXPECT_EQ(r.output.rfind("zazurir: the data directory " + place + " ", 0), 0u) << r.output;
  }
}

// A dangling link once said "cannot be created (File exists)"; a path too
// long for any save played on and exited 0 with nothing kept.
TEST(Executable, ADanglingLinkOrAPathTooLongForTheSavesIsOneTrueLineAndTwo) {
  testing_support::TempDir dir;
  std::filesystem::create_directory_symlink(dir.file("gone"), dir.file("link"));
  // Created, and a first file fits, but not the save's names beside it.
  std::string deep = dir.path();
  while (deep.size() < PATH_MAX - 80)
    deep += "/" + std::string(std::min<size_t>(200, PATH_MAX - 81 - deep.size()), 'd');
  struct Case {
    std::string place;
    std::string says;
  };
  for (const Case& c :
       {Case{dir.file("link"), "is a link to " + dir.file("gone") + ", which does not exist"},
        Case{deep, "has a path too long for the files kept there"}}) {
    GameRun r = RunGame("--headless --level 1 --autoplay --data-dir " + c.place);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_EQ(lineCount(r.output), 1) << r.output;
    EXPECT_EQ(r.output.rfind("zazurir: the data directory " + c.place + " " + c.says, 0), 0u)
        << r.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("gone")));
}

// Two copies on one directory once dropped each other's saves.
TEST(Executable, ASecondCopyOnTheSameDataDirectorySaysSoAndLeavesItAlone) {
  testing_support::TempDir dir;
  platform::DirectoryLock firstCopy(dir.path(), kDataDirectoryLockFile);
  ASSERT_TRUE(firstCopy.held());
  GameRun r = RunGame("--headless --frames 10 --data-dir " + dir.path());
  EXPECT_EQ(r.exitCode, kExitDataDirectoryInUse) << r.output;
  EXPECT_EQ(r.output, "zazurir: another copy of the game is running on the data directory " +
                          dir.path() + "; only one copy may use it at a time\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("SavedGame.json")));
}

// A bad configuration once printed "using defaults" and then exited 2.
TEST(Executable, ABadAdConfigurationIsOneLineThatSaysWhy) {
  testing_support::TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("ads.json"), R"({"seed": 1e300})"));
  GameRun r = RunGame("--headless --frames 1 --data-dir " + dir.path() + " --ads-config " +
                      dir.file("ads.json"));
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.output, "zazurir: the ad configuration " + dir.file("ads.json") +
                          " is not valid: seed must be a whole number from 0 to "
                          "18446744073709551615\n");
}

TEST(Executable, AHostileSaveFileIsKeptAsideAndPlayStartsFresh) {
  testing_support::TempDir dir;
  const std::string deep = std::string(48000, '[') + std::string(48000, ']');
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("SavedGame.json"),
                                            R"({"Coins": )" + deep + R"(, "ParkingLevel": 9})"));
  // Straight into the puzzle, which loads the progress at once.
  GameRun r = RunGame("--headless --level 1 --frames 10 --data-dir " + dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("nested deeper than 64 levels"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("level 1, coins 0"), std::string::npos) << r.output;
  testing_support::LogCapture log;
  platform::World world(platform::WorldOptions{dir.path()});
  LoadProgressRecord(world);
  EXPECT_EQ(GSF_SaveLoad::GetRejectedPaths(world).size(), 1u);
  EXPECT_EQ(log.count(platform::LogLevel::Error), 0);
}

// A save at level 12 once said level 2 after `--level 1 --autoplay`.
TEST(Executable, ReplayingAnEarlierLevelKeepsTheLevelReached) {
  testing_support::TempDir dir;
  auto savedLevel = [&] {
    testing_support::LogCapture log;
    platform::World world(platform::WorldOptions{dir.path()});
    LoadProgressRecord(world);
    return SaveData::Instance(world)->ParkingLevel;
  };
  ASSERT_EQ(RunGame("--headless --level 11 --autoplay --data-dir " + dir.path()).exitCode, 0);
  ASSERT_EQ(savedLevel(), 12);
  GameRun r = RunGame("--headless --level 1 --autoplay --data-dir " + dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(savedLevel(), 12);
}

// A level that cannot be built once printed "level 20: playing" and gave
// the reason only among the log lines.
TEST(Executable, AutoplayOfALevelThatCannotBeBuiltSaysWhyAndFails) {
  testing_support::TempDir assets;
  std::filesystem::copy(platform::AssetsDirectory(), assets.path(),
                        std::filesystem::copy_options::recursive);
  const std::string level = assets.file("levels/level_019.json");
  nlohmann::json asset = nlohmann::json::parse(platform::ReadFile(level).value());
  asset["vehiclePOSArr"][1] = asset["vehiclePOSArr"][0];
  ASSERT_TRUE(platform::WriteFileAtomically(level, asset.dump(2)));
  testing_support::TempDir dir;
  // The game finds its assets where ZAZURIR_ASSETS says; the child
  // inherits it.
  ::setenv("ZAZURIR_ASSETS", assets.path().c_str(), 1);
  GameRun r = RunGame("--headless --level 20 --autoplay --data-dir " + dir.path());
  ::unsetenv("ZAZURIR_ASSETS");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("\nlevel 20: not built: " + level +
                          ": field \"vehiclePOSArr[1]\": vehicle 1 overlaps vehicle 0\n"),
            std::string::npos)
      << r.output;
}

// --lot N opens the lot-management mode on that lot level, from the start
// scene (so the process-wide objects are there); --scene opens it directly.
TEST(Executable, TheLotModeOpensFromTheCommandLine) {
  for (const std::string args : {"--lot 2", "--scene LotManagementAStar"}) {
    SCOPED_TRACE(args);
    testing_support::TempDir dir;
    GameRun r = RunGame("--headless --frames 30 " + args + " --data-dir " + dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("on scene \"LotManagementAStar\""), std::string::npos) << r.output;
  }
  GameRun r = RunGame("--headless --frames 1 --lot 9 --data-dir /tmp");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.output, "zazurir: --lot needs a lot level from 1 to 5, not 9 (see --help)\n");
}

// --lot N --autoplay parks the waiting cars by taps: they pay, and the line
// says how many were sent and how full the lot got.
TEST(Executable, TheLotAutoplaySendsTheWaitingCarsToBays) {
  testing_support::TempDir dir;
  GameRun r = RunGame("--headless --frames 1800 --lot 1 --autoplay --data-dir " + dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  int sent = 0, most = 0, median = 0;
  const size_t at = r.output.find("lot 1: ");
  ASSERT_NE(at, std::string::npos) << r.output;
  ASSERT_EQ(std::sscanf(r.output.c_str() + at,
                        "lot 1: %d cars sent; cars on the lot: at most %d at once, median %d",
                        &sent, &most, &median),
            3)
      << r.output;
  EXPECT_GE(sent, 3);
  // Lot 1 starts with one stand and two bays.
  EXPECT_GE(most, 2);
  EXPECT_LE(most, 3 + 2);
  testing_support::LogCapture log;
  platform::World world(platform::WorldOptions{dir.path()});
  LoadProgressRecord(world);
  EXPECT_GT(SaveData::Instance(world)->Cash, 0);
}

}  // namespace
