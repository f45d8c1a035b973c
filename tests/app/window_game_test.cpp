// The game in its window, as a player starts it: the real binary takes a
// screenshot of level 1, and a bad input script ends it with exit code 2.
// Runs under a virtual X display; skips itself without one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/data_directory_hold.h"
#include "game_run.h"
#include "picture.h"
#include "platform/data_directory.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

TEST(WindowGame, TheGameScreenshotsLevelOneAndQuits) {
  testing_support::TempDir dir;
  GameRun r = RunGame("--data-dir " + dir.path() + " --level 1 --screenshot " +
                      dir.file("level1.png") + " --after 2.5");
  if (r.output.find("no window") != std::string::npos) GTEST_SKIP() << r.output;
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("screenshot written to"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("on scene \"ZazurirEvu\""), std::string::npos) << r.output;
  Picture shot = LoadPicture(dir.file("level1.png"));
  ASSERT_EQ(shot.width, 540);
  EXPECT_GT(DistinctColours(shot), 50u);
}

// A script waiting for a scene the game does not have once hung it for good.
TEST(WindowGame, ABadInputScriptEndsTheGameWithTwoAndSaysWhere) {
  struct Case {
    const char* script;
    const char* says;
  };
  for (const Case& c : {Case{"1 tap 10\n", "line 1: tap needs <x> <y>"},
                        Case{"scene MainMenu\nscene Mainmenu\n1 quit\n",
                             "line 2: there is no scene \"Mainmenu\" to wait for"}}) {
    testing_support::TempDir dir;
    ASSERT_TRUE(platform::WriteFileAtomically(dir.file("bad.txt"), c.script));
    GameRun r = RunGame("--data-dir " + dir.path() + " --input-script " + dir.file("bad.txt"));
    if (r.output.find("no window") != std::string::npos) GTEST_SKIP() << r.output;
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

// Where the game cannot start as asked, the window says why and its one
// button quits with the refusal's exit code: tapped at its centre.
TEST(WindowGame, ARefusedStartIsShownAndTheQuitButtonEndsIt) {
  testing_support::TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("quit.txt"), "0.5 tap 270 330\n"));
  GameRun shown =
      RunGame("--data-dir /dev/null --screenshot " + dir.file("notice.png") + " --after 0.5");
  if (shown.output.find("no window") != std::string::npos) GTEST_SKIP() << shown.output;
  EXPECT_EQ(shown.exitCode, 2) << shown.output;
  const Picture shot = LoadPicture(dir.file("notice.png"));
  ASSERT_EQ(shot.width, 540);
  // The message's white letters and the yellow button over the dark screen.
  EXPECT_GT(DistinctColours(shot), 20u);
  GameRun quit = RunGame("--data-dir /dev/null --input-script " + dir.file("quit.txt"));
  EXPECT_EQ(quit.exitCode, 2) << quit.output;
  EXPECT_NE(quit.output.find("zazurir: the data directory /dev/null is not a directory"),
            std::string::npos)
      << quit.output;
}

TEST(WindowGame, ASecondCopyShowsWhyAndQuitsWithThree) {
  testing_support::TempDir dir;
  platform::DirectoryLock firstCopy(dir.path(), kDataDirectoryLockFile);
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("quit.txt"), "0.5 tap 270 330\n"));
  GameRun r = RunGame("--data-dir " + dir.path() + " --input-script " + dir.file("quit.txt"));
  if (r.output.find("no window") != std::string::npos) GTEST_SKIP() << r.output;
  EXPECT_EQ(r.exitCode, kExitDataDirectoryInUse) << r.output;
  EXPECT_FALSE(std::filesystem::exists(dir.file("SavedGame.json")));
}

}  // namespace
