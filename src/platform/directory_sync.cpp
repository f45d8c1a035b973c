#include "platform/directory_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

DirectorySyncer::DirectorySyncer(SyncFunction sync) : sync_(std::move(sync)) {}

DirectorySyncer::~DirectorySyncer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker drains what is waiting before it ends.
  if (worker_.joinable()) worker_.join();
}

DirectorySyncer& DirectorySyncer::Shared() {
  // Never destroyed, so a write from another object's destructor at exit
  // still finds it; the flushes asked for until then are waited for at exit.
  static DirectorySyncer* syncer = [] {
    auto* made = new DirectorySyncer;
    std::atexit([] { Shared().waitForPending(); });
    return made;
  }();
  return *syncer;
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
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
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
