#include "platform/background_writes.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

#include "platform/directory_sync.h"
#include "platform/files.h"

namespace platform {

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker writes what is waiting before it ends.
  if (worker_ && workerProcess_ == ::getpid() && worker_->joinable()) worker_->join();
}

BackgroundWriter& BackgroundWriter::Shared() {
  // Never destroyed, so a write from another object's destructor at exit
  // still finds it; the writes handed over until then are waited for at exit.
  static BackgroundWriter* writer = [] {
    auto* made = new BackgroundWriter;
    std::atexit([] { Shared().waitForPending(); });
    pthread_atfork(LockForFork, UnlockInParent, ForgetWriteInFlightInChild);
    return made;
  }();
  return *writer;
}

// A fork copies only the calling thread, so the lock is taken around it: a
// lock the worker held at that moment would stay held in the child for ever.
// The write the parent's worker is busy with is the parent's to finish; the
// child, which starts its own worker, does not wait for it. The condition
// variables still count the parent's worker as waiting, and a notify would
// wait for it to wake: the child starts them afresh (not destroying the old
// ones, whose destructor would wait the same way).
void BackgroundWriter::LockForFork() {
  Shared().mutex_.lock();
}

void BackgroundWriter::UnlockInParent() {
  Shared().mutex_.unlock();
}

void BackgroundWriter::ForgetWriteInFlightInChild() {
  BackgroundWriter& writer = Shared();
  writer.writing_.reset();
  new (&writer.wake_) std::condition_variable;
  new (&writer.done_) std::condition_variable;
  writer.mutex_.unlock();
}

void BackgroundWriter::startWorkerIfNeeded() {
  if (worker_ && workerProcess_ == ::getpid()) return;
  // In a forked child the parent's handle names no thread of this process:
  // it is let go, never joined.
  (void)worker_.release();
  workerProcess_ = ::getpid();
  worker_ = std::make_unique<std::thread>([this] { run(); });
}

void BackgroundWriter::write(const std::string& path, std::string content) {
  {
    std::lock_guard lock(mutex_);
    waiting_[path] = std::move(content);
    startWorkerIfNeeded();
  }
  wake_.notify_one();
}

std::optional<std::string> BackgroundWriter::pending(const std::string& path) const {
  std::lock_guard lock(mutex_);
  if (auto it = waiting_.find(path); it != waiting_.end()) return it->second;
  if (writing_ && writingPath_ == path) return writing_;
  return std::nullopt;
}

void BackgroundWriter::waitForPending() {
  std::unique_lock lock(mutex_);
  if (!worker_ || workerProcess_ != ::getpid()) return;
  done_.wait(lock, [&] { return waiting_.empty() && !writing_; });
}

std::optional<std::string> BackgroundWriter::takeFailure(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto it = failures_.find(path);
  if (it == failures_.end()) return std::nullopt;
  std::string why = std::move(it->second);
  failures_.erase(it);
  return why;
}

void BackgroundWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, and nothing left to write
    auto next = waiting_.begin();
    writingPath_ = next->first;
    writing_ = std::move(next->second);
    waiting_.erase(next);
    lock.unlock();
    std::string error;
    const bool ok = WriteFileAtomically(writingPath_, *writing_, &error);
    // The rename reaches the disk with its directory, whose flush the write
    // has asked of the directory syncer: waited for here, so a write counted
    // done survives a power loss. (A directory that cannot be flushed has the
    // new file all the same; nothing better can be done.)
    if (ok) DirectorySyncer::Shared().waitForPending();
    lock.lock();
    if (ok)
      failures_.erase(writingPath_);
    else
      failures_[writingPath_] = error;
    writing_.reset();
    done_.notify_all();
  }
}

}  // namespace platform
