#pragma once
// The paint colours of each vehicle pack of the shop: the vehicles of a lot
// are painted from the selected pack's palette, so that neighbours differ
// and the board reads at a glance. The classic palette, the one a
// challenge's vehicles wear, holds neither the white nor the navy of the
// vehicles a challenge asks to drive out.
#include <span>

#include "platform/math.h"

namespace content {

// Pack 0 classic .. 5 future (look_names::kCarPacks); a pack out of range
// gives the classic palette.
std::span<const platform::Color> VehiclePalette(int pack);

}  // namespace content
