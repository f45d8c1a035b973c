#pragma once
// Whole-file reads and crash-safe writes.
#include <optional>
#include <string>

namespace platform {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Writes `content` so that the file is always either the old one or the new
// one, never cut short: a temporary file in the same directory is written,
// flushed to disk and renamed over the target. On failure the old file is
// untouched, the temporary removed, and `error` (when given) says why.
// On return the new file survives the program being killed; it survives a
// power loss once its directory has been flushed, which a worker does right
// after (DirectorySyncer; the program waits for it at exit).
bool WriteFileAtomically(const std::string& path, const std::string& content,
                         std::string* error = nullptr);

bool FileExists(const std::string& path);
// Creates the directory and its parents; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace platform
