// Runs the real executable headless, as a player's machine would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game_run.h"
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
  const GameRun nowhere = RunGame("--headless --frames 1 --scene Nowhere --data-dir /tmp");
  EXPECT_EQ(nowhere.exitCode, 2);
  // It names the scenes there are.
  for (const char* scene :
       {"Consent", "SplashScreen", "MainMenu", "ZazurirEvu", "LotManagementAStar"})
    EXPECT_NE(nowhere.output.find(scene), std::string::npos) << nowhere.output;
  testing_support::TempDir dir;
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
// when it was won.
TEST(Executable, AutoplayPlaysALevelAndChallengeToTheEnd) {
  for (const std::string level : {"--level 11", "--challenge 2"}) {
    SCOPED_TRACE(level);
    testing_support::TempDir dir;
    GameRun r = RunGame("--headless " + level + " --autoplay --data-dir " + dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::string name = level.substr(2, level.find(' ') - 2) + level.substr(level.find(' '));
    EXPECT_NE(r.output.find("\n" + name + ": won, moves "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(", seconds "), std::string::npos) << r.output;
  }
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

}  // namespace
