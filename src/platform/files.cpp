/*
 * Reads whole files and replaces them by way of a temporary file next to the target. A write keeps
 * a strict order: write, flush, close, rename, then ask the shared syncer to flush the directory.
 * Until the rename succeeds the target is not touched, so an earlier failure only has the
 * temporary to remove.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/directory_sync.h"

namespace platform {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file sets a fail flag on ss, not the bad flag on in, so it comes back as an empty
  // string.
  if (in.bad()) return std::nullopt;
  return ss.str();
}

namespace {
// Must run before close or unlink, which can overwrite errno.
bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}
}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error) {
  std::filesystem::path target(path);
  std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(error, "cannot create " + tmp);
  const char* p = content.data();
  size_t left = content.size();
  // write may take fewer bytes than asked, so the loop moves on by what was taken. Empty content
  // skips it.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(error, "cannot write " + tmp);
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    fail(error, "cannot flush " + tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    fail(error, "cannot close " + tmp);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    fail(error, "cannot replace " + path);
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename reaches the disk with its directory, flushed on a worker so
  // the caller does not wait for it (the guarantee: directory_sync.h).
  DirectorySyncer::Shared().request(target.has_parent_path() ? target.parent_path().string() : ".");
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool MakeDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // Judged by the outcome: an existing directory counts as success, a regular file at that path
  // does not.
  return std::filesystem::is_directory(path, ec);
}

}  // namespace platform
