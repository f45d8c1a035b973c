// What the file layer does with special files, links and leftovers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::FileProblem;
using testing_support::TempDir;

std::set<std::string> namesIn(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    names.insert(entry.path().filename().string());
  return names;
}

// A pipe with no writer would block an ordinary open-and-read for good; a
// directory reads as nothing. Neither is taken for a file.
TEST(FileReading, OnlyRegularFilesAreRead) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0644), 0);
  fs::create_directory(dir.file("folder"));
  fs::create_symlink(dir.file("pipe"), dir.file("link-to-pipe"));
  for (const char* name : {"pipe", "folder", "link-to-pipe"}) {
    const platform::FileRead r = platform::ReadRegularFile(dir.file(name));
    EXPECT_EQ(r.problem, FileProblem::NotRegular) << name;
    EXPECT_FALSE(r.bytes) << name;
  }
  EXPECT_EQ(platform::ReadRegularFile(dir.file("pipe")).why, "is a named pipe");
  EXPECT_EQ(platform::ReadRegularFile(dir.file("folder")).why, "is a directory");
  EXPECT_EQ(platform::ReadRegularFile("/dev/null").problem, FileProblem::NotRegular);
  EXPECT_EQ(platform::ReadRegularFile(dir.file("missing")).problem, FileProblem::Missing);
  EXPECT_EQ(platform::ReadRegularFile(dir.file("missing/below")).problem, FileProblem::Missing);
}

TEST(FileReading, ALinkToARegularFileIsFollowed) {
  TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("real"), "bytes"));
  fs::create_symlink("real", dir.file("link"));
  EXPECT_EQ(platform::ReadFile(dir.file("link")).value_or(""), "bytes");
}

// A linked file (say, into a synchronised folder) stays linked: its target
// is replaced atomically, the link itself is left as it is.
TEST(AtomicWrite, WritesThroughALinkToItsTarget) {
  TempDir dir;
  fs::create_directory(dir.file("elsewhere"));
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("elsewhere/real.json"), "old"));
  fs::create_symlink("elsewhere/real.json", dir.file("save.json"));
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("save.json"), "new"));
  EXPECT_TRUE(fs::is_symlink(dir.file("save.json")));
  EXPECT_EQ(platform::ReadFile(dir.file("elsewhere/real.json")).value_or(""), "new");
  // A link whose target does not exist yet creates it.
  fs::create_symlink("elsewhere/later.json", dir.file("dangling"));
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("dangling"), "made"));
  EXPECT_EQ(platform::ReadFile(dir.file("elsewhere/later.json")).value_or(""), "made");
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"dangling", "elsewhere", "save.json"}));
}

TEST(AtomicWrite, ALoopOfLinksIsAnErrorAndWritesNothing) {
  TempDir dir;
  fs::create_symlink("b", dir.file("a"));
  fs::create_symlink("a", dir.file("b"));
  std::string error;
  EXPECT_FALSE(platform::WriteFileAtomically(dir.file("a"), "x", &error));
  EXPECT_NE(error.find("too many levels"), std::string::npos) << error;
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"a", "b"}));
}

// The old fixed name "<file>.tmp" let a link planted there redirect the
// write; the temporary now has a name of its own, created exclusively, and
// whatever waits at the old name is left alone.
TEST(AtomicWrite, ALinkPlantedAtTheOldTemporaryNameIsNotFollowed) {
  TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("victim"), "untouched"));
  fs::create_symlink(dir.file("victim"), dir.file("save.json.tmp"));
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("save.json"), "saved"));
  EXPECT_EQ(platform::ReadFile(dir.file("victim")).value_or(""), "untouched");
  EXPECT_EQ(platform::ReadFile(dir.file("save.json")).value_or(""), "saved");
  EXPECT_TRUE(fs::is_symlink(dir.file("save.json.tmp")));
}

TEST(AtomicWrite, KeepsThePermissionsOfTheFileItReplaces) {
  TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("new"), "a"));
  EXPECT_EQ(fs::status(dir.file("new")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  fs::permissions(dir.file("new"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("new"), "b"));
  EXPECT_EQ(fs::status(dir.file("new")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AtomicWrite, LeftoversOfACrashAreRecognisedAndRemoved) {
  TempDir dir;
  for (const char* name : {"SavedGame.json.tmp-a1B2c3", "prefs.json.tmp-zzzzzz", "keep.json",
                           "keep.json.tmp", "keep.tmp-toolong", ".tmp-abcdef"})
    ASSERT_TRUE(platform::WriteFileAtomically(dir.file(name), "x"));
  EXPECT_EQ(platform::RemoveAtomicWriteLeftovers(dir.path()), 2);
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"keep.json", "keep.json.tmp", "keep.tmp-toolong",
                                                 ".tmp-abcdef"}));
}

// Twelve copies kept in the same second: each has a name of its own, and
// the last ten stay.
TEST(KeepCopyAside, EveryCopyHasItsOwnNameAndOnlyTheLastFewStay) {
  TempDir dir;
  const std::string path = dir.file("SavedGame.json");
  // A copy under the older, unstamped name counts as the oldest.
  ASSERT_TRUE(platform::WriteFileAtomically(path + ".rejected", "legacy"));
  std::set<std::string> written;
  for (int i = 1; i <= 12; ++i) {
    std::string error;
    auto name = platform::KeepCopyAside(path, ".rejected", "copy " + std::to_string(i), 10, &error);
    ASSERT_TRUE(name) << error;
    EXPECT_EQ(platform::ReadFile(*name).value_or(""), "copy " + std::to_string(i));
    EXPECT_TRUE(written.insert(*name).second) << *name << " was used twice";
  }
  std::set<std::string> contents;
  for (const std::string& name : namesIn(dir))
    contents.insert(platform::ReadFile(dir.file(name)).value_or(""));
  std::set<std::string> lastTen;
  for (int i = 3; i <= 12; ++i) lastTen.insert("copy " + std::to_string(i));
  EXPECT_EQ(contents, lastTen);
}

}  // namespace
