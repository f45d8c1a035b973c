#pragma once
// The data directory, checked and held before the game reads or writes
// anything there: an unusable directory (a file, /dev/null, one that cannot
// be created or written) once let the game play on and lose every save, and
// two copies on one directory dropped each other's saves.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/data_directory.h"

// The directory cannot hold the game's files.
inline constexpr int kExitUnusableDataDirectory = 2;
// Another copy of the game holds the directory.
inline constexpr int kExitDataDirectoryInUse = 3;
// The lock file in the data directory.
inline constexpr const char* kDataDirectoryLockFile = "zazurir.lock";
// Room for the longest name the game writes in the data directory, counted
// from it: a problem report's copy of the save on its way to the disk,
// "reports/report-20261225-150421-12/SavedGame.json.tmp-XXXXXX", is 59
// characters; the rest is margin for names to come.
inline constexpr size_t kLongestDataFileName = 96;

// Why the game does not start, in one line (without the program's name).
struct StartRefusal {
  std::string message;
  int exitCode = 0;
};

// Checks `dir` and takes its lock into `lock`, kept for the whole run;
// a refusal when the directory is unusable or another copy holds it.
std::optional<StartRefusal> HoldDataDirectory(const std::string& dir,
                                              std::unique_ptr<platform::DirectoryLock>& lock);
