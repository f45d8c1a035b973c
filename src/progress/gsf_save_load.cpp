#include "progress/gsf_save_load.h"

#include <openssl/evp.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/background_writes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/world.h"
#include "progress/save_data_json.h"
#include "progress/save_data_ranges.h"
#include "progress/save_file_session.h"

namespace {

// The record every operation works on; its absence is the caller's mistake
// (every entry point publishes one first), reported instead of crashing.
SaveData* liveRecord(const platform::World& world, const char* operation) {
  SaveData* record = SaveData::Instance(world);
  if (!record)
    platform::Debug::LogError(std::string("GSF_SaveLoad.") + operation +
                              ": no progress record has been published");
  return record;
}

std::string hexOf(const unsigned char* bytes, unsigned int length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kDigits[bytes[i] >> 4]);
    hex.push_back(kDigits[bytes[i] & 0x0f]);
  }
  return hex;
}

// Keeps a rejected save file beside the save, under a name of its own,
// before it is overwritten; false when it could not be kept.
bool keepRejectedFile(const std::string& path, const std::string& bytes) {
  std::string error;
  if (auto kept = platform::KeepCopyAside(path, GSF_SaveLoad::kRejectedTag, bytes,
                                          GSF_SaveLoad::kRejectedKept, &error)) {
    platform::Debug::LogWarning("The rejected save file was kept as " + *kept);
    return true;
  }
  platform::Debug::LogError("Could not keep the rejected save file beside " + path + ": " + error);
  return false;
}

// The file is not written over in this run: progress lives in memory (see
// SaveFileSession), which is said once, with `why`.
void runInMemory(SaveFileSession& session, const std::string& why) {
  session.leftAlone = true;
  if (session.toldInMemory) return;
  session.toldInMemory = true;
  platform::Debug::LogError(why +
                            "; it is left as it is, and progress is kept in memory only "
                            "in this run");
}

// A save handed to the writer earlier that did not reach the disk.
// Whether one failed (it is logged then).
bool reportFailedSave(const std::string& path) {
  auto why = platform::BackgroundWriter::Shared().takeFailure(path);
  if (why)
    platform::Debug::LogError("Could not write the save file: " + *why +
                              "; the previous file is unchanged");
  return why.has_value();
}

// Starts the live record afresh (in place, so references to it stay valid)
// and writes it out.
void resetAndSave(platform::World& world, SaveData& record) {
  record = SaveData();
  GSF_SaveLoad::SaveProgress(world);
}

// The copy of `r` made with the copying construction: the hash input.
SaveData hashInputOf(const SaveData& r) {
  return SaveData(r.playerName, r.playerAvatarIndex, r.ParkingLevel, r.Cash, r.Coins, r.Score,
                  r.currentVehiclePack, r.currentTrailPack, r.BarrierPowerUps, r.CharacterPowerUps,
                  r.HammerPowerUps, r.BarrierPowerUpTutorial, r.CharacterPowerUpTutorial,
                  r.HammerPowerUpTutorial, r.ZazurirEvuModeCompleted, r.ZazurirEvuFirstTrial,
                  r.LotManagementLevel, r.ParkingLotLevelData, r.vehiclesPack, r.trailsPack,
                  r.LotManagementTutorial, r.isLotManagementUnlocked);
}

// The text the file gets: the live record, except that a level floor set
// for this run (see SaveFileSession) holds the stored level up, with the
// hash of what is stored.
std::string storedText(SaveData& record, SaveFileSession& session) {
  // The floor holds until the level played catches up with it.
  if (record.ParkingLevel >= session.keepParkingLevelAtLeast) session.keepParkingLevelAtLeast = 0;
  if (session.keepParkingLevelAtLeast == 0) return SaveDataToJsonText(record);
  SaveData stored = record;
  stored.ParkingLevel = session.keepParkingLevelAtLeast;
  stored.hashOfSaveData = GSF_SaveLoad::HashGenerator(SaveDataToJsonText(hashInputOf(stored)));
  return SaveDataToJsonText(stored);
}

void reportRejectedMembers(const std::vector<std::string>& members) {
  for (const std::string& member : members)
    platform::Debug::LogWarning("Save file member " + member +
                                " has a value of the wrong type; it keeps its previous value");
}

}  // namespace

std::string GSF_SaveLoad::GetSavePath(const platform::World& world) {
  const std::string& dir = world.app().persistentDataPath;
  if (dir.empty()) return std::string();
  return (std::filesystem::path(dir) / kSaveFileName).string();
}

std::vector<std::string> GSF_SaveLoad::GetRejectedPaths(const platform::World& world) {
  const std::string path = GetSavePath(world);
  if (path.empty()) return {};
  return platform::CopiesAside(path, kRejectedTag);
}

SaveData GSF_SaveLoad::SaveObjectCreator(const platform::World& world) {
  const SaveData* r = liveRecord(world, "SaveObjectCreator");
  return r ? hashInputOf(*r) : SaveData();
}
std::string GSF_SaveLoad::SaveObjectJSON(const platform::World& world) {
  return SaveDataToJsonText(SaveObjectCreator(world));
}

std::string GSF_SaveLoad::HashGenerator(const std::string& saveContent) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(saveContent.data(), saveContent.size(), digest, &length, EVP_sha256(), nullptr) !=
      1) {
    // Only a broken crypto library gets here; an empty hash never matches.
    platform::Debug::LogError("SHA-256 is not available");
    return std::string();
  }
  return hexOf(digest, length);
}

void GSF_SaveLoad::SaveProgress(platform::World& world) {
  SaveData* record = liveRecord(world, "SaveProgress");
  if (!record) return;
  record->hashOfSaveData = HashGenerator(SaveObjectJSON(world));
  const std::string path = GetSavePath(world);
  SaveFileSession& session = SaveFileSessionOf(world);
  if (path.empty()) return;
  if (session.leftAlone) {
    session.inMemory = storedText(*record, session);
    return;
  }
  reportFailedSave(path);
  platform::BackgroundWriter::Shared().write(path, storedText(*record, session));
}

bool GSF_SaveLoad::WaitForSaves(const platform::World& world) {
  platform::BackgroundWriter::Shared().waitForPending();
  const std::string path = GetSavePath(world);
  if (path.empty()) return false;
  const bool failed = reportFailedSave(path);
  const auto session = world.shared<SaveFileSession>();
  return !failed && !(session && session->leftAlone);
}

namespace {

// A file larger than any record: moved aside unread, by renaming, which
// takes neither time nor room on the disk.
void refuseOversizedFile(platform::World& world, SaveData& record, const std::string& path,
                         const std::string& why) {
  const std::string what = "The save file " + path + " " + why + ", more than a progress record is";
  std::string error;
  if (auto kept = platform::MoveAside(path, GSF_SaveLoad::kRejectedTag, GSF_SaveLoad::kRejectedKept,
                                      &error)) {
    platform::Debug::LogError(what + "; it was moved aside unread to " + *kept +
                              ", and progress starts afresh");
    resetAndSave(world, record);
    return;
  }
  runInMemory(SaveFileSessionOf(world), what + " and could not be moved aside (" + error + ")");
}

// A rejected file's bytes: kept aside before a fresh record is written over
// it, or left as they are, with progress in memory, when they cannot be kept.
void replaceRejectedFile(platform::World& world, SaveData& record, const std::string& path,
                         const std::string& bytes) {
  const bool kept = keepRejectedFile(path, bytes);
  if (!kept) {
    record = SaveData();
    runInMemory(SaveFileSessionOf(world), "The rejected save file " + path + " could not be kept");
    return;
  }
  resetAndSave(world, record);
}

}  // namespace

void GSF_SaveLoad::LoadProgress(platform::World& world) {
  SaveData* record = liveRecord(world, "LoadProgress");
  if (!record) return;
  SaveFileSession& session = SaveFileSessionOf(world);
  // Progress kept in memory in this run is taken back; the file stays as it is.
  if (session.leftAlone && session.inMemory) {
    ReadSaveDataText(*session.inMemory, *record);
    return;
  }
  session.leftAlone = false;
  const std::string path = GetSavePath(world);
  if (!path.empty()) reportFailedSave(path);
  // A save still on its way to the disk is what the file is about to hold.
  std::optional<std::string> pending;
  if (!path.empty()) pending = platform::BackgroundWriter::Shared().pending(path);
  const platform::FileRead file =
      path.empty() ? platform::FileRead{std::nullopt, platform::FileProblem::Missing, ""}
      : pending    ? platform::FileRead{std::move(pending), platform::FileProblem::None, ""}
                   : platform::ReadRegularFile(path, kMaxSaveFileBytes);
  if (file.problem == platform::FileProblem::Missing) {
    SaveProgress(world);
    return;
  }
  if (file.problem == platform::FileProblem::TooLarge) {
    refuseOversizedFile(world, *record, path, file.why);
    return;
  }
  if (!file.bytes) {
    runInMemory(session, "The save file " + path + " cannot be read (" + file.why + ")");
    return;
  }
  const SaveDataReadResult read = ReadSaveDataText(*file.bytes, *record);
  if (!read.parsed) {
    platform::Debug::LogError("The save file " + path + " cannot be read as a progress record (" +
                              read.error + "); progress starts afresh");
    replaceRejectedFile(world, *record, path, *file.bytes);
    return;
  }
  reportRejectedMembers(read.rejectedMembers);
  // An absent stored hash never matches.
  if (record->hashOfSaveData != HashGenerator(SaveObjectJSON(world))) {
    platform::Debug::LogWarning(kModificationWarning);
    replaceRejectedFile(world, *record, path, *file.bytes);
    return;
  }
  for (const std::string& change : KeepWithinRanges(*record))
    platform::Debug::LogWarning("Save file member " + change);
}

void GSF_SaveLoad::DeleteProgress(platform::World& world) {
  SaveFileSession& session = SaveFileSessionOf(world);
  // The level reached goes with the progress: a replay's floor would
  // otherwise come back with the next save.
  session.keepParkingLevelAtLeast = 0;
  const std::string path = GetSavePath(world);
  if (path.empty()) return;
  if (session.leftAlone) {
    // The progress kept in memory goes; the file stays.
    session.inMemory.reset();
    platform::Debug::LogError("The save file " + path + " is left as it is; it is not deleted");
    return;
  }
  // A save still being written would bring the file back.
  WaitForSaves(world);
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) platform::Debug::LogError("Could not delete the save file " + path + ": " + ec.message());
}
