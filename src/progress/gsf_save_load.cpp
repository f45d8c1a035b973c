#include "progress/gsf_save_load.h"

#include <openssl/evp.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/world.h"
#include "progress/save_data_json.h"

namespace {

// The record every operation works on; its absence is the caller's mistake
// (every entry point publishes one first), reported instead of crashing.
SaveData* liveRecord(const char* operation) {
  SaveData* record = SaveData::Instance();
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

// Keeps a rejected save file beside the save before it is overwritten. The
// bytes are rewritten when they could be read, otherwise the file is moved.
void keepRejectedFile(const std::string& path, const std::optional<std::string>& bytes) {
  const std::string aside = GSF_SaveLoad::GetRejectedPath();
  std::string error;
  bool kept = false;
  if (bytes) {
    kept = platform::writeFileAtomically(aside, *bytes, &error);
  } else {
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    kept = !ec;
    if (ec) error = ec.message();
  }
  if (kept)
    platform::Debug::LogWarning("The rejected save file was kept as " + aside);
  else
    platform::Debug::LogError("Could not keep the rejected save file as " + aside + ": " + error);
}

// Starts the live record afresh (in place, so references to it stay valid)
// and writes it out.
void resetAndSave(SaveData& record) {
  record = SaveData();
  GSF_SaveLoad::SaveProgress();
}

void reportRejectedMembers(const std::vector<std::string>& members) {
  for (const std::string& member : members)
    platform::Debug::LogWarning("Save file member " + member +
                                " has a value of the wrong type; it keeps its previous value");
}

}  // namespace

std::string GSF_SaveLoad::GetSavePath() {
  platform::World* world = platform::World::current();
  if (!world || world->app().persistentDataPath.empty()) return std::string();
  return (std::filesystem::path(world->app().persistentDataPath) / kSaveFileName).string();
}

std::string GSF_SaveLoad::GetRejectedPath() {
  std::string path = GetSavePath();
  return path.empty() ? path : path + kRejectedSuffix;
}

SaveData GSF_SaveLoad::SaveObjectCreator() {
  const SaveData* r = liveRecord("SaveObjectCreator");
  if (!r) return SaveData();
  return SaveData(r->playerName, r->playerAvatarIndex, r->ParkingLevel, r->Cash, r->Coins, r->Score,
                  r->currentVehiclePack, r->currentTrailPack, r->BarrierPowerUps,
                  r->CharacterPowerUps, r->HammerPowerUps, r->BarrierPowerUpTutorial,
                  r->CharacterPowerUpTutorial, r->HammerPowerUpTutorial, r->ZazurirEvuModeCompleted,
                  r->ZazurirEvuFirstTrial, r->LotManagementLevel, r->ParkingLotLevelData,
                  r->vehiclesPack, r->trailsPack, r->LotManagementTutorial,
                  r->isLotManagementUnlocked);
}

std::string GSF_SaveLoad::SaveObjectJSON() {
  return SaveDataToJsonText(SaveObjectCreator());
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

void GSF_SaveLoad::SaveProgress() {
  SaveData* record = liveRecord("SaveProgress");
  if (!record) return;
  record->hashOfSaveData = HashGenerator(SaveObjectJSON());
  const std::string path = GetSavePath();
  if (path.empty()) return;
  std::string error;
  if (!platform::writeFileAtomically(path, SaveDataToJsonText(*record), &error))
    platform::Debug::LogError("Could not write the save file: " + error +
                              "; the previous file is unchanged");
}

void GSF_SaveLoad::LoadProgress() {
  SaveData* record = liveRecord("LoadProgress");
  if (!record) return;
  const std::string path = GetSavePath();
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) {
    SaveProgress();
    return;
  }
  std::optional<std::string> text = platform::readFile(path);
  SaveDataReadResult read;
  if (text) read = ReadSaveDataText(*text, *record);
  if (!read.parsed) {
    platform::Debug::LogError("The save file " + path +
                              " cannot be read as a progress record; progress starts afresh");
    keepRejectedFile(path, text);
    resetAndSave(*record);
    return;
  }
  reportRejectedMembers(read.rejectedMembers);
  // An absent stored hash never matches.
  if (record->hashOfSaveData == HashGenerator(SaveObjectJSON())) return;
  platform::Debug::LogWarning(kModificationWarning);
  keepRejectedFile(path, text);
  resetAndSave(*record);
}

void GSF_SaveLoad::DeleteProgress() {
  const std::string path = GetSavePath();
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) platform::Debug::LogError("Could not delete the save file " + path + ": " + ec.message());
}
