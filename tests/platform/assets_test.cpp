// Finding the shipped assets from the running program's place: an installed
// program in <prefix>/bin, a program deep in the build tree, and none.
#include "platform/assets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

using testing_support::TempDir;

namespace {

TEST(Assets, FoundInTheNearestFolderAboveTheProgramThatHoldsThem) {
  TempDir dir;
  const std::string subdir = "share/game/assets";
  std::filesystem::create_directories(dir.file("prefix/" + subdir));
  std::filesystem::create_directories(dir.file("prefix/bin"));
  std::filesystem::create_directories(dir.file("build/" + subdir));
  std::filesystem::create_directories(dir.file("build/src/app"));
  std::filesystem::create_directories(dir.file("build/tests/app/deeper"));
  struct Case {
    std::string program, expected;
  } cases[] = {
      {"prefix/bin/game", "prefix/" + subdir},
      {"build/src/app/game", "build/" + subdir},
      {"build/tests/app/deeper/game_tests", "build/" + subdir},
      {"elsewhere/bin/game", ""},
  };
  for (const Case& c : cases) {
    const std::string expected = c.expected.empty() ? "" : dir.file(c.expected);
    EXPECT_EQ(platform::AssetsDirectoryBeside(dir.file(c.program), subdir), expected) << c.program;
  }
  EXPECT_EQ(platform::AssetsDirectoryBeside("", subdir), "");
}

TEST(Assets, TheRunningTestFindsTheBuildTreesAssets) {
  // The build folder links its data folder to the source's assets.
  EXPECT_TRUE(std::filesystem::is_directory(platform::AssetsDirectory() + "/levels"));
}

}  // namespace
