// The game in its window, as a player starts it: the real binary takes a
// screenshot of level 1, and a bad input script ends it with exit code 2.
// Runs under a virtual X display; skips itself without one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "game_run.h"
#include "picture.h"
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

TEST(WindowGame, ABadInputScriptEndsTheGameWithTwoAndSaysWhere) {
  testing_support::TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("bad.txt"), "1 tap 10\n"));
  GameRun r = RunGame("--data-dir " + dir.path() + " --input-script " + dir.file("bad.txt"));
  if (r.output.find("no window") != std::string::npos) GTEST_SKIP() << r.output;
  EXPECT_EQ(r.exitCode, 2) << r.output;
  EXPECT_NE(r.output.find("line 1: tap needs <x> <y>"), std::string::npos) << r.output;
}

}  // namespace
