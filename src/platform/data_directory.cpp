#include "platform/data_directory.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

// The probe file's name; it ends like an atomic write's temporary, so a
// probe left by a crash is cleared with those.
constexpr const char* kProbeName = "/write-check.tmp-XXXXXX";

std::string writeProblem(const std::string& dir) {
  std::string probe = dir + kProbeName;
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return std::string("cannot be written (") + std::strerror(errno) + ")";
  const bool wrote = ::write(fd, "x", 1) == 1;
  const int writeErrno = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!wrote) return std::string("cannot be written (") + std::strerror(writeErrno) + ")";
  return {};
}

}  // namespace

std::string DataDirectoryProblem(const std::string& dir) {
  std::error_code ec;
  const fs::file_status status = fs::status(dir, ec);
  if (fs::exists(status) && !fs::is_directory(status)) return "is not a directory";
  if (!fs::exists(status)) {
    fs::create_directories(dir, ec);
    if (ec) return "cannot be created (" + ec.message() + ")";
    if (!fs::is_directory(dir, ec)) return "is not a directory";
  }
  return writeProblem(dir);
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
