#pragma once
// The directory a run keeps its files in: checked before anything is read
// or written there, and held by one process at a time.
#include <cstddef>
#include <string>

namespace platform {

// What keeps `dir` from holding the app's files: empty when it is usable.
// A missing directory is created with its parents first; then it must be a
// directory that takes a new file whose name is `longestName` characters
// long (the longest the app writes there, subfolders included), so that a
// path too long for the app's files is refused at once rather than at
// every save ("is not a directory", "is a link to ..., which does not
// exist", "cannot be created (...)", "cannot be written (...)", "has a path
// too long ...").
std::string DataDirectoryProblem(const std::string& dir, size_t longestName = 0);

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
