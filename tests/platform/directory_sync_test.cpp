// The directory flush behind crash-safe writes: off the caller's thread,
// every requested directory flushed, waited for on demand and at the end,
// and a written file already in place when the program is killed.
#include "platform/directory_sync.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/background_writes.h"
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

// The child's exit status, or -1 when it has not ended within ten seconds
// (it is killed then: a child stuck on a lock must fail the test, not hang it).
int exitStatusWithin10s(pid_t child) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    usleep(1000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

// A fork while the shared workers are busy (the parent keeps saving) leaves
// the child free to write and to wait for its own writes and flushes: no lock
// is copied held, and the parent's work in flight is not the child's to wait for.
TEST(DirectorySync, AChildForkedWhileTheWorkersAreBusyWritesAndWaitsForItsOwn) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  // The sanitizer's own allocator is not fork-safe: a child forked while the
  // parent's busy thread is allocating waits on the allocator's lock for ever.
  GTEST_SKIP()
      << "the address sanitizer's allocator cannot be forked while another thread allocates";
#endif
#endif
  TempDir dir;
  std::atomic<bool> stop{false};
  std::thread busy([&] {
    for (int i = 0; !stop; ++i) {
      platform::WriteFileAtomically(dir.file("parent"), std::to_string(i));
      platform::BackgroundWriter::Shared().write(dir.file("parent-bg"), std::to_string(i));
    }
  });
  for (int i = 0; i < 40; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string path = dir.file("child" + std::to_string(i));
      platform::BackgroundWriter::Shared().write(path, "new");
      platform::BackgroundWriter::Shared().waitForPending();
      DirectorySyncer::Shared().waitForPending();
      _exit(platform::ReadFile(path).value_or("") == "new" ? 0 : 2);
    }
    EXPECT_EQ(exitStatusWithin10s(child), 0) << "child " << i;
  }
  stop = true;
  busy.join();
}

}  // namespace
