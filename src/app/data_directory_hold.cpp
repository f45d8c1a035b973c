/*
 * Turns a failed directory check or a failed lock into a message with its exit code; the check
 * runs first, so the lock is tried only on a directory that passed it.
 */
#include "app/data_directory_hold.h"

std::optional<StartRefusal> HoldDataDirectory(const std::string& dir,
                                              std::unique_ptr<platform::DirectoryLock>& lock) {
  if (const std::string problem = platform::DataDirectoryProblem(dir, kLongestDataFileName);
      !problem.empty())
    return StartRefusal{
        "the data directory " + dir + " " + problem +
            "; the game cannot keep progress there (choose another with --data-dir)",
        kExitUnusableDataDirectory};
  // From here `lock` is set even when a refusal follows, so a non-null pointer alone does not mean
  // the directory is held.
  lock = std::make_unique<platform::DirectoryLock>(dir, kDataDirectoryLockFile);
  if (lock->held()) return std::nullopt;
  if (lock->takenByAnother())
    return StartRefusal{"another copy of the game is running on the data directory " + dir +
                            "; only one copy may use it at a time",
                        kExitDataDirectoryInUse};
  return StartRefusal{"the data directory " + dir + " cannot be locked (" + lock->problem() + ")",
                      kExitUnusableDataDirectory};
}
