#pragma once
// Whole-file reads and crash-safe writes.
#include <cstddef>
#include <cstdint>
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
  // Larger than the caller's cap: refused without being read.
  TooLarge,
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
// block the caller. A file of more than `maxBytes` is refused as TooLarge
// without being read (and so is one that grows past it while it is read), so
// a huge file planted there costs neither the time nor the memory to read it.
FileRead ReadRegularFile(const std::string& path, size_t maxBytes = SIZE_MAX);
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

// Moves the file at `path` (the end of its chain of links, when it is a
// link) aside under the name KeepCopyAside would give a copy, by renaming
// it: nothing is read or written, so it takes no time and no disk space
// whatever the file's size. Prunes like KeepCopyAside. Returns the new name,
// or nothing with `error` set (the file is then where it was).
std::optional<std::string> MoveAside(const std::string& path, const std::string& tag, int keep,
                                     std::string* error = nullptr);

// Renames `from` to the first of "<stem><extension>", "<stem>-2<extension>",
// "<stem>-3<extension>" ... that does not exist, never replacing a file that
// does (a rename that finds the name taken tries the next). Returns the name,
// or nothing with `error` set.
std::optional<std::string> RenameToUnusedName(const std::string& from, const std::string& stem,
                                              const std::string& extension,
                                              std::string* error = nullptr);

// The copies KeepCopyAside made of `path` with `tag`, oldest first.
std::vector<std::string> CopiesAside(const std::string& path, const std::string& tag);

bool FileExists(const std::string& path);
// Creates the directory and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace platform
