#pragma once
// The save file: the whole progress record (SaveData::Instance) as one
// pretty-printed JSON file in the app's data directory, guarded by a SHA-256
// hash stored inside the record, so an edit made outside the app is noticed.
#include <cstddef>
#include <string>
#include <vector>

#include "progress/save_data.h"

class GSF_SaveLoad {
 public:
  static constexpr const char* kSaveFileName = "SavedGame.json";
  // A save file that was rejected on load is kept beside the save as
  // "SavedGame.json.rejected-<UTC time>", so the player's data is never
  // silently destroyed; the last kRejectedKept of them stay.
  static constexpr const char* kRejectedTag = ".rejected";
  static constexpr int kRejectedKept = 10;
  // Largest save file read, bytes: a record is 2-3 KB, and a file far
  // beyond it (a 500 MB one took 8 s and 2 GB to start) is no record. It is
  // moved aside unread, as a rejected file is kept.
  static constexpr size_t kMaxSaveFileBytes = 1 << 20;
  static constexpr const char* kModificationWarning =
      "Save file modification detected, Resetting your progress !";

  // Full path of the save file; empty when the world has no data directory
  // (the record then lives in memory only).
  static std::string GetSavePath(const platform::World& world);
  // The rejected files kept beside the save, oldest first.
  static std::vector<std::string> GetRejectedPaths(const platform::World& world);

  // The hash-input copy of the live record: `usevibration` true, no hash.
  static SaveData SaveObjectCreator(const platform::World& world);
  // The JSON text of SaveObjectCreator(), the text that is hashed.
  static std::string SaveObjectJSON(const platform::World& world);
  // SHA-256 of the UTF-8 bytes of `saveContent`, 64 lowercase hex digits.
  static std::string HashGenerator(const std::string& saveContent);

  // Stores a fresh hash in the live record and hands the record's text to
  // the background writer (platform/background_writes.h), which replaces
  // the whole file atomically without the frame waiting for the disk. A
  // reload in this run sees the save at once; the file survives a kill or a
  // power loss once the writer is done (usually 1-2 ms later; WaitForSaves
  // and a normal exit wait for it); before that the previous file stays
  // whole. A failed write keeps the old file and is logged by the next save,
  // load or WaitForSaves. Nothing is written while the file is left alone
  // (see LoadProgress).
  static void SaveProgress(platform::World& world);
  // Returns once every save handed over has reached the disk (or failed,
  // which is logged). True when the last save is in the file: none failed,
  // and the progress does not live in memory only (no data directory, or
  // the file left alone).
  static bool WaitForSaves(const platform::World& world);
  // Fills the live record from the file (writing the first file when there
  // is none). A file that does not parse, or whose hash does not match, is
  // kept aside and the record starts again from its construction values; a
  // file larger than kMaxSaveFileBytes is moved aside unread. A file that
  // cannot be read at all (no permission, not a regular file) is no damaged
  // save: it is left as it is and the record starts from its construction
  // values. A rejected file that cannot be kept aside (a full disk) is left
  // as it is too. In both cases nothing is saved over it in this run: the
  // progress lives in memory (said once) and later loads of the run take it
  // back. A record that loads is taken back within its ranges
  // (save_data_ranges.h).
  static void LoadProgress(platform::World& world);
  static void DeleteProgress(platform::World& world);
};
