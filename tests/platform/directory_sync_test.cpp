// The directory flush behind crash-safe writes: off the caller's thread,
// every requested directory flushed, waited for on demand and at the end,
// and a written file already in place when the program is killed.
#include "platform/directory_sync.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_dir.h"

using platform::DirectorySyncer;
using testing_support::TempDir;

namespace {

// A flush that records what it was asked and holds until released, so a
// test can see the caller return while the flush is still under way.
class HeldFlush {
 public:
  DirectorySyncer::SyncFunction function() {
    return [this](const std::string& dir) {
      std::unique_lock lock(mutex_);
      started_.push_back(dir);
      changed_.notify_all();
      changed_.wait(lock, [&] { return released_; });
      flushed_.push_back(dir);
      return dir != "bad";
    };
  }
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  void waitUntilStarted(size_t n) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_.size() >= n; });
  }
  std::vector<std::string> flushed() {
    std::lock_guard lock(mutex_);
    return flushed_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> started_, flushed_;
  bool released_ = false;
};

TEST(DirectorySync, TheCallerDoesNotWaitAndEveryDirectoryIsFlushedOnce) {
  HeldFlush flush;
  DirectorySyncer syncer(flush.function());
  syncer.request("a");
  flush.waitUntilStarted(1);  // "a" is being flushed and held there
  // Requested while a flush is under way: neither call waits for the disk.
  syncer.request("b");
  syncer.request("b");
  syncer.request("bad");
  EXPECT_TRUE(flush.flushed().empty());
  flush.release();
  syncer.waitForPending();
  // Everything requested before the wait is flushed; the two "b" are one.
  EXPECT_EQ(flush.flushed(), (std::vector<std::string>{"a", "b", "bad"}));
  EXPECT_EQ(syncer.failures(), 1u);
}

TEST(DirectorySync, TheEndWaitsForWhatIsStillWaiting) {
  HeldFlush flush;
  {
    DirectorySyncer syncer(flush.function());
    syncer.request("a");
    syncer.request("b");
    flush.waitUntilStarted(1);
    flush.release();
  }  // the destructor returns only once both are flushed
  EXPECT_EQ(flush.flushed(), (std::vector<std::string>{"a", "b"}));
}

TEST(DirectorySync, RealDirectoriesAreFlushedAndAMissingOneIsAFailure) {
  TempDir dir;
  DirectorySyncer syncer;
  syncer.request(dir.path());
  syncer.request(dir.file("missing"));
  syncer.waitForPending();
  EXPECT_EQ(syncer.failures(), 1u);
  EXPECT_TRUE(DirectorySyncer::FsyncDirectory(dir.path()));
}

TEST(DirectorySync, AFileWrittenIsInPlaceWhenTheProgramIsKilledRightAfter) {
  TempDir dir;
  const std::string path = dir.file("save.json");
  ASSERT_TRUE(platform::WriteFileAtomically(path, "old"));
  // The shared worker idle (holding no lock) before the process is copied.
  DirectorySyncer::Shared().waitForPending();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Killed the moment the write returns, its directory flush not awaited.
    platform::WriteFileAtomically(path, "new");
    kill(getpid(), SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(platform::ReadFile(path).value_or(""), "new");
}

}  // namespace
