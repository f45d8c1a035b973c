#pragma once
// The values a progress record may hold. A save file is only as trustworthy
// as its hash, and anyone can recompute that: a record read from a file is
// taken back within these ranges before the game plays with it, and the
// currencies and the score never wrap when they grow.
#include <string>
#include <vector>

#include "progress/save_data.h"

// Takes every field of `record` that lies outside its range back to the
// value named in the code; returns one line per field changed
// ("Coins -5 is below 0; taken as 0").
std::vector<std::string> KeepWithinRanges(SaveData& record);

// a + b, held at the int's largest and smallest value instead of wrapping.
int SaturatingAdd(int a, int b);
// a x b, held likewise.
int SaturatingMultiply(int a, int b);
