#include "platform/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <tuple>
#include <vector>

#include "platform/directory_sync.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Links followed before a chain counts as a loop, as the kernel's own limit.
constexpr int kMaxLinkHops = 40;
// What WriteFileAtomically puts between the target's name and the six
// random characters mkostemp fills in.
constexpr const char* kTemporaryMark = ".tmp-";
constexpr size_t kTemporaryRandomChars = 6;

bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

FileRead problem(FileProblem kind, std::string why) {
  FileRead r;
  r.problem = kind;
  r.why = std::move(why);
  return r;
}

FileRead problemFromErrno() {
  const int e = errno;
  if (e == ENOENT || e == ENOTDIR) return problem(FileProblem::Missing, "does not exist");
  if (e == EACCES || e == EPERM) return problem(FileProblem::NoPermission, "permission denied");
  return problem(FileProblem::Unreadable, std::strerror(e));
}

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISFIFO(mode)) return "is a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
  if (S_ISSOCK(mode)) return "is a socket";
  return "is not a regular file";
}

// The file a write to `path` must replace: `path` itself, or the end of the
// chain of links that starts there.
std::optional<fs::path> writeTarget(const std::string& path, std::string* error) {
  fs::path p(path);
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path next = fs::read_symlink(p, ec);
    if (ec) {
      if (error) *error = "cannot follow the link " + p.string() + ": " + ec.message();
      return std::nullopt;
    }
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  if (error) *error = path + ": too many levels of symbolic links";
  return std::nullopt;
}

// Permission bits for the new file: those of the file it replaces, so a
// player who made it private keeps it so.
mode_t modeFor(const fs::path& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  return 0644;
}

bool writeAll(int fd, const std::string& content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// "20251225T153000Z": the wall clock in UTC, which sorts as it runs. Only
// names files; nothing in the game's simulation reads it.
std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Order of the copies KeepCopyAside made: by stamp, then by the number
// after it; a copy without a stamp (an older naming) comes first.
using AsideKey = std::tuple<std::string, long, std::string>;

std::optional<AsideKey> asideKey(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const std::string rest = name.substr(prefix.size());
  if (rest.empty()) return AsideKey{"", 0, name};
  if (rest[0] != '-') return std::nullopt;
  const size_t dash = rest.find('-', 1);
  const std::string stamp =
      rest.substr(1, dash == std::string::npos ? std::string::npos : dash - 1);
  long number = 1;
  if (dash != std::string::npos) {
    char* end = nullptr;
    number = std::strtol(rest.c_str() + dash + 1, &end, 10);
    if (*end != '\0' || number < 2) return std::nullopt;
  }
  return AsideKey{stamp, number, name};
}

std::vector<AsideKey> asideCopies(const fs::path& dir, const std::string& prefix) {
  std::vector<AsideKey> copies;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir.empty() ? "." : dir, ec))
    if (auto key = asideKey(entry.path().filename().string(), prefix)) copies.push_back(*key);
  std::sort(copies.begin(), copies.end());
  return copies;
}

// The next free name for a copy made at `stamp`: numbered after every copy
// of the same second, so that a name freed by pruning is never reused.
std::string nextAsideName(const std::string& path, const std::string& tag,
                          const std::vector<AsideKey>& copies, const std::string& stamp) {
  long last = 0;
  for (const auto& [s, number, name] : copies)
    if (s == stamp) last = std::max(last, number);
  const std::string stamped = path + tag + "-" + stamp;
  std::error_code ec;
  for (long n = last + 1;; ++n) {
    std::string name = n == 1 ? stamped : stamped + "-" + std::to_string(n);
    if (!fs::exists(fs::symlink_status(name, ec))) return name;
  }
}

// Renames without ever replacing a file: false with errno EEXIST when `to`
// is taken. A file system that has no such rename gets a hard link, which
// cannot replace a file either, and the old name removed.
bool renameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  return ::unlink(from.c_str()) == 0;
}

// The renamed entry reaches the disk with its directory (directory_sync.h).
void syncDirectoryOf(const fs::path& file) {
  DirectorySyncer::Shared().request(file.has_parent_path() ? file.parent_path().string() : ".");
}

// Names tried before a rename to a free name gives up (another process
// taking every one of them in turn).
constexpr int kRenameAttempts = 1000;

void pruneAside(const fs::path& dir, const std::string& prefix, int keep,
                const std::string& newest) {
  std::vector<AsideKey> copies;
  for (auto& key : asideCopies(dir, prefix))
    if (std::get<2>(key) != newest) copies.push_back(std::move(key));
  std::error_code ec;
  // The copy just written always stays, whatever the clock said.
  const size_t others = keep > 0 ? static_cast<size_t>(keep - 1) : 0;
  for (size_t i = 0; i + others < copies.size(); ++i) fs::remove(dir / std::get<2>(copies[i]), ec);
}

}  // namespace

FileRead ReadRegularFile(const std::string& path, size_t maxBytes) {
  // Looked at before it is opened: opening a device can have effects of its own.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return problemFromErrno();
  if (!S_ISREG(st.st_mode)) return problem(FileProblem::NotRegular, kindOf(st.st_mode));
  // Non-blocking, in case a pipe took the file's place in the meantime.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return problemFromErrno();
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return problem(FileProblem::NotRegular, kindOf(st.st_mode));
  }
  auto tooLarge = [&] {
    ::close(fd);
    return problem(FileProblem::TooLarge, "is larger than " + std::to_string(maxBytes) + " bytes");
  };
  if (static_cast<uintmax_t>(std::max<off_t>(st.st_size, 0)) > maxBytes) return tooLarge();
  std::string bytes;
  bytes.reserve(static_cast<size_t>(std::max<off_t>(st.st_size, 0)));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      FileRead failed = problemFromErrno();
      ::close(fd);
      return failed;
    }
    bytes.append(buffer, static_cast<size_t>(n));
    // Grown since it was looked at.
    if (bytes.size() > maxBytes) return tooLarge();
  }
  ::close(fd);
  FileRead r;
  r.bytes = std::move(bytes);
  return r;
}

std::optional<std::string> ReadFile(const std::string& path) {
  return ReadRegularFile(path).bytes;
}

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string* error) {
  const std::optional<fs::path> target = writeTarget(path, error);
  if (!target) return false;
  // Created exclusively under a name of its own (O_EXCL does not follow a
  // link planted there), so nothing outside the target is ever written.
  std::string tmp = target->string() + kTemporaryMark + std::string(kTemporaryRandomChars, 'X');
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return fail(error, "cannot create a temporary file beside " + target->string());
  auto abandon = [&](const std::string& what) {
    fail(error, what);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  };
  if (::fchmod(fd, modeFor(*target)) != 0) return abandon("cannot set the mode of " + tmp);
  if (!writeAll(fd, content)) return abandon("cannot write " + tmp);
  if (::fsync(fd) != 0) return abandon("cannot flush " + tmp);
  if (::close(fd) != 0) {
    fail(error, "cannot close " + tmp);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), target->c_str()) != 0) {
    fail(error, "cannot replace " + target->string());
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename reaches the disk with its directory, flushed on a worker so
  // the caller does not wait for it (the guarantee: directory_sync.h).
  DirectorySyncer::Shared().request(target->has_parent_path() ? target->parent_path().string()
                                                              : ".");
  return true;
}

bool IsAtomicWriteTemporary(const std::string& fileName) {
  const size_t mark = fileName.rfind(kTemporaryMark);
  return mark != std::string::npos && mark > 0 &&
         fileName.size() == mark + std::strlen(kTemporaryMark) + kTemporaryRandomChars;
}

int RemoveAtomicWriteLeftovers(const std::string& dir) {
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::error_code entryError;
    if (!entry.is_regular_file(entryError) ||
        !IsAtomicWriteTemporary(entry.path().filename().string()))
      continue;
    if (fs::remove(entry.path(), entryError)) ++removed;
  }
  return removed;
}

std::optional<std::string> KeepCopyAside(const std::string& path, const std::string& tag,
                                         const std::string& content, int keep, std::string* error) {
  const fs::path original(path);
  const std::string prefix = original.filename().string() + tag;
  const std::string name =
      nextAsideName(path, tag, asideCopies(original.parent_path(), prefix), utcStamp());
  if (!WriteFileAtomically(name, content, error)) return std::nullopt;
  pruneAside(original.parent_path(), prefix, keep, fs::path(name).filename().string());
  return name;
}

std::optional<std::string> MoveAside(const std::string& path, const std::string& tag, int keep,
                                     std::string* error) {
  const std::optional<fs::path> target = writeTarget(path, error);
  if (!target) return std::nullopt;
  const std::string from = target->string();
  const std::string prefix = target->filename().string() + tag;
  for (int attempt = 0; attempt < kRenameAttempts; ++attempt) {
    const std::string name =
        nextAsideName(from, tag, asideCopies(target->parent_path(), prefix), utcStamp());
    if (renameNoReplace(from, name)) {
      syncDirectoryOf(*target);
      pruneAside(target->parent_path(), prefix, keep, fs::path(name).filename().string());
      return name;
    }
    if (errno != EEXIST) {
      fail(error, "cannot rename " + from + " to " + name);
      return std::nullopt;
    }
  }
  if (error) *error = "no free name beside " + from;
  return std::nullopt;
}

std::optional<std::string> RenameToUnusedName(const std::string& from, const std::string& stem,
                                              const std::string& extension, std::string* error) {
  for (int n = 1; n <= kRenameAttempts; ++n) {
    const std::string name = stem + (n == 1 ? "" : "-" + std::to_string(n)) + extension;
    if (renameNoReplace(from, name)) {
      syncDirectoryOf(name);
      return name;
    }
    if (errno != EEXIST) {
      fail(error, "cannot rename " + from + " to " + name);
      return std::nullopt;
    }
  }
  if (error) *error = "no free name for " + stem + extension;
  return std::nullopt;
}

std::vector<std::string> CopiesAside(const std::string& path, const std::string& tag) {
  const fs::path original(path);
  std::vector<std::string> names;
  for (const auto& key : asideCopies(original.parent_path(), original.filename().string() + tag))
    names.push_back((original.parent_path() / std::get<2>(key)).string());
  return names;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool MakeDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

}  // namespace platform
