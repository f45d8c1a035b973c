#include "platform/directory_sync.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace platform {

DirectorySyncer::DirectorySyncer(SyncFunction sync) : sync_(std::move(sync)) {}

DirectorySyncer::~DirectorySyncer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker drains what is waiting before it ends.
  if (worker_ && worker_->joinable()) worker_->join();
}

DirectorySyncer& DirectorySyncer::Shared() {
  // Never destroyed, so a write from another object's destructor at exit
  // still finds it; the flushes asked for until then are waited for at exit.
  static DirectorySyncer* syncer = [] {
    auto* made = new DirectorySyncer;
    std::atexit([] { Shared().waitForPending(); });
    pthread_atfork(LockForFork, UnlockInParent, ForgetWorkerInChild);
    return made;
  }();
  return *syncer;
}

// A fork (the save tests kill a forked child mid-save) copies only the
// thread that calls it. Were the worker holding the lock at that moment, the
// child's copy would stay locked for ever, so the lock is taken around the
// fork. The child has no worker: it forgets the parent's handle, and the
// batch the parent's worker is flushing is the parent's to finish. The
// condition variables still count the parent's worker as waiting, and a
// notify would wait for it to wake: the child starts them afresh (their
// destructor would wait the same way, so the old ones are not destroyed).
void DirectorySyncer::LockForFork() {
  Shared().mutex_.lock();
}

void DirectorySyncer::UnlockInParent() {
  Shared().mutex_.unlock();
}

void DirectorySyncer::ForgetWorkerInChild() {
  DirectorySyncer& syncer = Shared();
  (void)syncer.worker_.release();
  new (&syncer.wake_) std::condition_variable;
  new (&syncer.done_) std::condition_variable;
  if (syncer.waiting_.empty()) syncer.finished_ = syncer.requested_;
  syncer.mutex_.unlock();
}

bool DirectorySyncer::FsyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void DirectorySyncer::request(const std::string& directory) {
  {
    std::lock_guard lock(mutex_);
    if (std::ranges::find(waiting_, directory) == waiting_.end()) waiting_.push_back(directory);
    ++requested_;
    // Started on first use, so a program that never saves has no thread.
    if (!worker_) worker_ = std::make_unique<std::thread>([this] { run(); });
  }
  wake_.notify_one();
}

void DirectorySyncer::waitForPending() {
  std::unique_lock lock(mutex_);
  const uint64_t target = requested_;
  done_.wait(lock, [&] { return finished_ >= target; });
}

uint64_t DirectorySyncer::failures() const {
  std::lock_guard lock(mutex_);
  return failures_;
}

void DirectorySyncer::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, and nothing left to flush
    std::vector<std::string> batch;
    batch.swap(waiting_);
    // Every request counted so far has its directory in this batch.
    const uint64_t covered = requested_;
    lock.unlock();
    uint64_t failed = 0;
    for (const std::string& directory : batch)
      if (!sync_(directory)) ++failed;
    lock.lock();
    failures_ += failed;
    finished_ = covered;
    done_.notify_all();
  }
}

}  // namespace platform
