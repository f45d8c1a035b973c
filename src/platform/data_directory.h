#pragma once
// The directory a run keeps its files in: checked before anything is read
// or written there, and held by one process at a time.
#include <string>

namespace platform {

// What keeps `dir` from holding the app's files: empty when it is usable.
// A missing directory is created with its parents first; then it must be a
// directory that takes a new file ("is not a directory", "cannot be
// created (...)", "cannot be written (...)").
std::string DataDirectoryProblem(const std::string& dir);

// An exclusive hold on a directory, by a lock on the file `lockFileName` in
// it, for the life of the object. The kernel lets go of it when the process
// ends, however it ends, so a crash never leaves the directory locked.
class DirectoryLock {
 public:
  DirectoryLock(const std::string& dir, const std::string& lockFileName);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Another process holds the lock (rather than the lock file failing).
  bool takenByAnother() const { return takenByAnother_; }
  // Why the lock is not held, in words.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  bool takenByAnother_ = false;
  std::string problem_;
};

}  // namespace platform
