#pragma once
// The stored form of the progress record: one pretty-printed JSON object whose
// members are the record's fields in declaration order.
#include <string>
#include <vector>

#include "progress/save_data.h"

// Deterministic text (two-space indent, no trailing newline): the same record
// always gives the same bytes, which the save file's hash relies on. An absent
// string is written as "" and an absent list as [].
std::string SaveDataToJsonText(const SaveData& record);

// What reading a stored record found.
struct SaveDataReadResult {
  // False when the text is not a JSON object at all (cut short, garbage).
  bool parsed = false;
  // Why it did not parse, in one line.
  std::string error;
  // Members whose value has the wrong type (or an int out of range); they
  // keep the value they had, e.g. "Coins" or "vehiclesPack[2].Price".
  std::vector<std::string> rejectedMembers;
};

// Overwrites the fields of `record` with the members present in `text`;
// missing members leave their values, unknown members are ignored, an empty
// array gives an empty list. Nothing is changed when the text does not parse.
SaveDataReadResult ReadSaveDataText(const std::string& text, SaveData& record);
