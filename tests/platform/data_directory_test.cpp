// The data directory's check and lock.
#include "platform/data_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

TEST(DataDirectory, AMissingOneIsCreatedWithItsParentsAndLeftEmpty) {
  TempDir dir;
  const std::string nested = dir.file("a/b/zazurir");
  EXPECT_EQ(platform::DataDirectoryProblem(nested), "");
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  // Whatever the check writes to find out whether the place is usable must be gone again
  // afterwards.
  EXPECT_TRUE(std::filesystem::is_empty(nested));
}

// Each of these once let the game play on and lose every save.
TEST(DataDirectory, UnusablePlacesSayWhy) {
  TempDir dir;
  // A plain file stands where a directory is wanted, both as the place itself and as the parent of
  // `file/below`.
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("file"), "x"));
  struct Case {
    std::string dir;
    const char* says;
  };
  // /proc takes no new files, not even from root.
  for (const Case& c :
       {Case{dir.file("file"), "is not a directory"}, Case{"/dev/null", "is not a directory"},
        Case{dir.file("file/below"), "cannot be created"},
        Case{"/proc/self/zazurir-test", "cannot be created"},
        Case{"/proc/self", "cannot be written"}}) {
    const std::string problem = platform::DataDirectoryProblem(c.dir);
    // `rfind` from position 0 asks whether the text starts with the phrase, so details may follow
    // it. An empty answer, meaning no problem, fails as well.
    EXPECT_EQ(problem.rfind(c.says, 0), 0u) << c.dir << ": " << problem;
  }
}

TEST(DirectoryLock, OneHolderAtATimeAndFreeAgainOnceReleased) {
  TempDir dir;
  // Held by pointer so that it can be released midway, while `second` is still alive. Both locks
  // belong to this one process, so two holders must exclude each other there too.
  auto first = std::make_unique<platform::DirectoryLock>(dir.path(), "app.lock");
  ASSERT_TRUE(first->held()) << first->problem();
  platform::DirectoryLock second(dir.path(), "app.lock");
  EXPECT_FALSE(second.held());
  EXPECT_TRUE(second.takenByAnother());
  EXPECT_NE(second.problem().find("another process holds"), std::string::npos);
  first.reset();
  platform::DirectoryLock third(dir.path(), "app.lock");
  EXPECT_TRUE(third.held());
}

TEST(DirectoryLock, ALinkInPlaceOfTheLockFileIsNotFollowed) {
  TempDir dir;
  // The link's target does not exist. Opening the lock file through the link would create it,
  // which the last check would notice.
  std::filesystem::create_symlink(dir.file("elsewhere"), dir.file("app.lock"));
  platform::DirectoryLock lock(dir.path(), "app.lock");
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(lock.takenByAnother());
  EXPECT_FALSE(std::filesystem::exists(dir.file("elsewhere")));
}

}  // namespace
