#pragma once
// The looks of the shop's packs: the body colour of each vehicle pack (its
// bodies are the looks of look_names.h) and the colour of each trail pack's
// tyre marks.
#include "platform/math.h"

namespace content {

inline constexpr int kPackCount = 6;

// Pack 0 classic red, 1 sports blue, 2 taxi yellow, 3 retro mint, 4 police
// navy, 5 future silver.
platform::Color VehiclePackColor(int pack);
// Pack 0 rubber black, 1 flame red, 2 ocean blue, 3 toxic green, 4 royal
// purple, 5 gold. A pack outside 0..5 gets pack 0's.
platform::Color TrailPackColor(int pack);

}  // namespace content
