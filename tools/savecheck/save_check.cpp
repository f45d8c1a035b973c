/*
 * Judges one save file in a chain where the first failed check decides the verdict: read the file,
 * parse its text into a record published in a local world, then recompute the hash from that
 * world.
 */
#include "save_check.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_json.h"

namespace savecheck {
namespace {

constexpr const char* kUsage = "usage: zazurir-savecheck SAVE.json";

Run rejected(const std::string& path, const std::string& why) {
  return {kExitRejected, path + ": rejected: " + why + "\n"};
}

}  // namespace

Run CheckSave(const std::vector<std::string>& args) {
  // A leading dash counts as an option, so a file named -a.json has to be given as ./-a.json.
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-')
    return {kExitUsage, std::string(kUsage) + "\n"};
  const std::string& path = args[0];
  const platform::FileRead file = platform::ReadRegularFile(path);
  if (!file.bytes) return rejected(path, "cannot be read (" + file.why + ")");
  // A world without a data directory: the record lives in memory only.
  platform::World world;
  // Published before parsing, since the hash step below is handed the world and not this record.
  SaveData& record = SaveData::Publish(world);
  const SaveDataReadResult read = ReadSaveDataText(*file.bytes, record);
  if (!read.parsed) return rejected(path, "not a progress record (" + read.error + ")");
  if (!read.rejectedMembers.empty())
    return rejected(path, "member " + read.rejectedMembers.front() + " has a wrong value");
  // The stored hash is compared with one taken over the world serialised again, not over the
  // file's own bytes.
  if (record.hashOfSaveData != GSF_SaveLoad::HashGenerator(GSF_SaveLoad::SaveObjectJSON(world)))
    return rejected(path, "its hash does not match");
  return {kExitVerified, path + ": verified; ParkingLevel " + std::to_string(record.ParkingLevel) +
                             ", Coins " + std::to_string(record.Coins) + ", Score " +
                             std::to_string(record.Score) + "\n"};
}

}  // namespace savecheck
