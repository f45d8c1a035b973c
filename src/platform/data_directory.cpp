#include "platform/data_directory.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

// The probe file's name; it ends like an atomic write's temporary, so a
// probe left by a crash is cleared with those.
constexpr const char* kProbeStem = "write-check";
constexpr const char* kProbeEnd = ".tmp-XXXXXX";
// Longest name of one directory entry (NAME_MAX on Linux).
constexpr size_t kLongestEntry = 255;

// A probe named at least `longestName` characters long (as one entry:
// the whole path is as long as the app's longest one).
std::string probeName(size_t longestName) {
  const size_t fixed = std::strlen(kProbeStem) + std::strlen(kProbeEnd);
  const size_t padding =
      std::min(longestName > fixed ? longestName - fixed : 0, kLongestEntry - fixed);
  return kProbeStem + std::string(padding, '-') + kProbeEnd;
}

std::string writeProblem(const std::string& dir, size_t longestName) {
  std::string probe = dir + "/" + probeName(longestName);
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0 && errno == ENAMETOOLONG)
    return "has a path too long for the files kept there (" + std::to_string(dir.size()) +
           " characters, and their names need " + std::to_string(longestName + 1) +
           " more; a path has at most " + std::to_string(PATH_MAX - 1) + ")";
  if (fd < 0) return std::string("cannot be written (") + std::strerror(errno) + ")";
  const bool wrote = ::write(fd, "x", 1) == 1;
  const int writeErrno = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!wrote) return std::string("cannot be written (") + std::strerror(writeErrno) + ")";
  return {};
}

}  // namespace

std::string DataDirectoryProblem(const std::string& dir, size_t longestName) {
  std::error_code ec;
  // A link whose target is gone: creating the directory would fail with
  // "File exists", which says nothing true about it.
  if (fs::is_symlink(fs::symlink_status(dir, ec)) && !fs::exists(fs::status(dir, ec)))
    return "is a link to " + fs::read_symlink(dir, ec).string() + ", which does not exist";
  const fs::file_status status = fs::status(dir, ec);
  if (fs::exists(status) && !fs::is_directory(status)) return "is not a directory";
  if (!fs::exists(status)) {
    fs::create_directories(dir, ec);
    if (ec) return "cannot be created (" + ec.message() + ")";
    if (!fs::is_directory(dir, ec)) return "is not a directory";
  }
  return writeProblem(dir, longestName);
}

DirectoryLock::DirectoryLock(const std::string& dir, const std::string& lockFileName) {
  const std::string path = dir + "/" + lockFileName;
  // Not following a link: the lock file is ours alone.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem_ = "cannot open " + path + ": " + std::strerror(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    takenByAnother_ = errno == EWOULDBLOCK;
    problem_ = takenByAnother_ ? "another process holds " + path
                               : "cannot lock " + path + ": " + std::strerror(errno);
    ::close(fd);
    return;
  }
  fd_ = fd;
}

DirectoryLock::~DirectoryLock() {
  // Closing the descriptor lets go of the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
