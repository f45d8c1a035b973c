#pragma once
// Reading and checking a lot level file. Every field is required and
// checked; the first fault is one line naming the file and the field.
#include <string>

#include "lot/lot_level_asset.h"

// False with `error` = "<source>: field \"<path>\": <what>".
bool ReadLotLevelText(const std::string& text, const std::string& source, LotLevelAsset& out,
                      std::string& error);
// The checks beyond the types: counts within the lists, a pool for every
// kind of bay, every stand, spot and marker on walkable ground. Empty when
// sound, else "field \"<path>\": <what>".
std::string CheckLotLevel(const LotLevelAsset& level);
