#pragma once
// Whole-file reads and crash-safe writes.
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Why a file could not be read.
enum class FileProblem {
  None,
  Missing,
  // A directory, a named pipe, a device or a socket: never read, since a
  // pipe or a device would block or never end.
  NotRegular,
  NoPermission,
  // Any other failure (an I/O error, a loop of links).
  Unreadable,
};

struct FileRead {
  // The file's bytes, when it was read.
  std::optional<std::string> bytes;
  FileProblem problem = FileProblem::None;
  // What was wrong, in words ("is a directory", "permission denied").
  std::string why;
};

// Reads a regular file whole (a link is followed to its target); anything
// else is refused without being opened for long, so a planted pipe cannot
// block the caller.
FileRead ReadRegularFile(const std::string& path);
// The file's bytes, or nothing when it cannot be read or is not a regular file.
std::optional<std::string> ReadFile(const std::string& path);

// Writes `content` so that the file is always either the old one or the new
// one, never cut short: a temporary file of its own, created exclusively
// beside the target, is written, flushed to disk and renamed over it. When
// `path` is a symbolic link, its target is what gets replaced, so the link
// stays a link. On failure the old file is untouched, the temporary removed,
// and `error` (when given) says why.
// On return the new file survives the program being killed; it survives a
// power loss once its directory has been flushed, which a worker does right
// after (DirectorySyncer; the program waits for it at exit).
bool WriteFileAtomically(const std::string& path, const std::string& content,
                         std::string* error = nullptr);
// True for a name WriteFileAtomically gives its temporaries.
bool IsAtomicWriteTemporary(const std::string& fileName);
// Removes the temporaries that writes cut short by a crash left in `dir`
// (only safe while no other process writes there); returns how many.
int RemoveAtomicWriteLeftovers(const std::string& dir);

// Writes `content` beside `path` as "<path><tag>-<UTC time>" (with "-2",
// "-3" ... when that name is taken) and removes the oldest such copies so
// that at most `keep` remain. Returns the name written, or nothing with
// `error` set.
std::optional<std::string> KeepCopyAside(const std::string& path, const std::string& tag,
                                         const std::string& content, int keep,
                                         std::string* error = nullptr);

// The copies KeepCopyAside made of `path` with `tag`, oldest first.
std::vector<std::string> CopiesAside(const std::string& path, const std::string& tag);

bool FileExists(const std::string& path);
// Creates the directory and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace platform
