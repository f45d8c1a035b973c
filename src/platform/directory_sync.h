#pragma once
// Making renames durable without the frame waiting for the disk.
//
// A file written by WriteFileAtomically is flushed to disk before it is
// renamed over the old one, so the name always points at a complete file.
// The rename itself reaches the disk when its directory is flushed (fsync of
// the directory, typically 0.3-0.7 ms): that flush is done here, on a worker
// thread, after the writer has returned.
//
// The guarantee, precisely:
//   - once WriteFileAtomically has returned, the new file survives the
//     program being killed at any moment (the kernel holds the rename);
//   - it survives a power loss or a system crash once the directory flush
//     requested with it has finished: waitForPending() returns then, and a
//     program that ends normally (return from main, exit()) waits for it;
//   - until then a power loss leaves the previous complete file, never a
//     cut-short or empty one.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class DirectorySyncer {
 public:
  // Flushes one directory; false when it could not.
  using SyncFunction = std::function<bool(const std::string& directory)>;

  explicit DirectorySyncer(SyncFunction sync = FsyncDirectory);
  // Waits for every flush requested so far, then stops the worker.
  ~DirectorySyncer();
  DirectorySyncer(const DirectorySyncer&) = delete;
  DirectorySyncer& operator=(const DirectorySyncer&) = delete;

  // The process's syncer, used by WriteFileAtomically; the process waits for
  // its flushes when it exits.
  static DirectorySyncer& Shared();
  static bool FsyncDirectory(const std::string& directory);

  // Asks for `directory` to be flushed; returns at once. Requests for a
  // directory already waiting are one flush.
  void request(const std::string& directory);
  // Returns once every directory requested before the call has been flushed.
  void waitForPending();
  // Flushes that failed so far (the directory could not be opened or synced).
  uint64_t failures() const;

 private:
  void run();
  // Registered once for the shared syncer: see the .cpp.
  static void LockForFork();
  static void UnlockInParent();
  static void ForgetWorkerInChild();

  SyncFunction sync_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::string> waiting_;
  // Requests made, and requests whose flush has finished (in request order:
  // a batch is taken whole, so finishing it covers every request before it).
  uint64_t requested_ = 0;
  uint64_t finished_ = 0;
  uint64_t failures_ = 0;
  bool stopping_ = false;
  // Made on first use; a forked child, which has no copy of the thread,
  // lets the parent's handle go and starts its own.
  std::unique_ptr<std::thread> worker_;
};

}  // namespace platform
