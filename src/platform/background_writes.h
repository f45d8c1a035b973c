#pragma once
// Crash-safe file writes done on a worker thread, so the frame never waits
// for the disk (a write and its two flushes take 0.6-3 ms on a busy disk).
//
// The guarantee, precisely, for a write handed over by write():
//   - at once, reads in this process that ask pending() get its bytes, so a
//     reload right after a save sees the save;
//   - once the worker has written it (waitForPending() returns then, and a
//     program that ends normally waits for it), the file survives the
//     program being killed and a power loss: the worker writes it with
//     WriteFileAtomically (flushed, renamed) and flushes the directory
//     before it counts the write as done;
//   - a kill or a power loss before that leaves the previous complete file
//     (or none, if there was none), never a cut-short or empty one. The
//     window is the worker's latency: the write starts as soon as it is
//     handed over and usually ends within 1-2 ms.
// A newer write of the same path replaces one still waiting: only the last
// bytes handed over need to reach the disk.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class BackgroundWriter {
 public:
  BackgroundWriter() = default;
  // Waits for every write handed over, then stops the worker.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // The process's writer; the process waits for its writes when it exits.
  static BackgroundWriter& Shared();

  // Hands `content` over to be written to `path`; returns at once.
  void write(const std::string& path, std::string content);
  // The newest bytes handed over for `path` that are not yet written.
  std::optional<std::string> pending(const std::string& path) const;
  // Returns once the worker is idle: every write handed over before (and
  // during) the call is done.
  void waitForPending();
  // Why the last write of `path` failed since the last call (the old file
  // is unchanged then); nothing when none failed.
  std::optional<std::string> takeFailure(const std::string& path);

 private:
  void startWorkerIfNeeded();
  void run();
  // Registered once for the shared writer: see the .cpp.
  static void LockForFork();
  static void UnlockInParent();
  static void ForgetWriteInFlightInChild();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // Waiting to be written, by path; the one being written, apart.
  std::map<std::string, std::string> waiting_;
  std::string writingPath_;
  std::optional<std::string> writing_;
  std::map<std::string, std::string> failures_;
  bool stopping_ = false;
  // Made on first use; a forked child, which has no copy of the thread,
  // starts its own (the parent's handle is left alone).
  std::unique_ptr<std::thread> worker_;
  int workerProcess_ = 0;
};

}  // namespace platform
