// The background writer behind the save file: the caller never waits, reads
// in the process see the newest bytes at once, the file holds them once the
// writer is done, a failure is kept for the caller, and a process killed at
// any moment leaves the old file or the new one, never anything else.
#include "platform/background_writes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/files.h"
#include "support/temp_dir.h"

using platform::BackgroundWriter;
using testing_support::TempDir;

namespace {

TEST(BackgroundWrites, TheNewestBytesAreReadAtOnceAndOnDiskOnceDone) {
  TempDir dir;
  const std::string path = dir.file("save.json");
  BackgroundWriter writer;
  writer.write(path, "first");
  writer.write(path, "second");
  EXPECT_EQ(writer.pending(path).value_or("written already"), "second")
      << "a read in the process must see the last write handed over";
  EXPECT_FALSE(writer.pending(dir.file("other.json")));
  writer.waitForPending();
  EXPECT_FALSE(writer.pending(path));
  EXPECT_EQ(platform::ReadFile(path).value_or(""), "second");
  EXPECT_FALSE(writer.takeFailure(path));
}

TEST(BackgroundWrites, AFailedWriteKeepsTheOldFileAndIsReportedOnce) {
  TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("a-file"), "in the way"));
  const std::string path = dir.file("a-file/save.json");
  BackgroundWriter writer;
  writer.write(path, "new");
  writer.waitForPending();
  EXPECT_FALSE(writer.takeFailure(path).value_or("").empty());
  EXPECT_FALSE(writer.takeFailure(path)) << "a failure is reported once";
  EXPECT_EQ(platform::ReadFile(dir.file("a-file")).value_or(""), "in the way");
}

TEST(BackgroundWrites, TheEndWaitsForWhatIsStillWaiting) {
  TempDir dir;
  {
    BackgroundWriter writer;
    for (int i = 0; i < 5; ++i) writer.write(dir.file("f" + std::to_string(i)), "bytes");
  }
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(platform::ReadFile(dir.file("f" + std::to_string(i))).value_or(""), "bytes") << i;
}

// A forked child hands "new" over to the process's writer and is killed:
// at once, or once the writer is done.
std::string fileAfterKill(const std::string& path, bool waitFirst) {
  // The shared writer idle (holding no lock) before the process is copied.
  BackgroundWriter::Shared().waitForPending();
  const pid_t child = fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    BackgroundWriter::Shared().write(path, "new");
    if (waitFirst) BackgroundWriter::Shared().waitForPending();
    kill(getpid(), SIGKILL);
    _exit(1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) return "not killed";
  return platform::ReadFile(path).value_or("missing");
}

TEST(BackgroundWrites, AProcessKilledLeavesTheOldFileOrTheNewOneAndTheNewOnceDone) {
  TempDir dir;
  const std::string path = dir.file("save.json");
  // The parent's writer has run, so the children inherit a started one.
  BackgroundWriter::Shared().write(path, "old");
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(platform::WriteFileAtomically(path, "old"));
    const std::string now = fileAfterKill(path, false);
    EXPECT_TRUE(now == "old" || now == "new") << "killed at once, the file holds: " << now;
  }
  ASSERT_TRUE(platform::WriteFileAtomically(path, "old"));
  EXPECT_EQ(fileAfterKill(path, true), "new");
}

}  // namespace
