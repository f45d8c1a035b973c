// The save file's reader: any bytes as SavedGame.json. A record that reads
// is taken within its ranges, hashed and written, and what is written reads
// back to the same record.
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_json.h"
#include "progress/save_data_ranges.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SaveData record;
  if (!ReadSaveDataText(fuzz_support::Text(data, size), record).parsed) return 0;
  KeepWithinRanges(record);
  const std::string stored = SaveDataToJsonText(record);
  GSF_SaveLoad::HashGenerator(stored);
  SaveData again;
  const SaveDataReadResult back = ReadSaveDataText(stored, again);
  if (!back.parsed || !back.rejectedMembers.empty() || SaveDataToJsonText(again) != stored)
    fuzz_support::Broken("a written record does not read back the same");
  if (!KeepWithinRanges(again).empty()) fuzz_support::Broken("a kept record left its ranges");
  return 0;
}
