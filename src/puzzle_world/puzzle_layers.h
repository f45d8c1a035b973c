#pragma once
// The puzzle world's layers: one table of numbers and names, used by the
// vehicles, the barriers, the collision matrix and the layer names of
// puzzle_tags.h. "Water" is the engine's own layer, borrowed for a barrier
// that is switched off.
#include "platform/layers.h"

namespace platform {
class World;
}

namespace puzzle_layers {

struct Layer {
  int number;
  const char* name;
};

// Parked or stopped vehicles.
inline constexpr Layer kVehicles{8, "vehicles"};
// A vehicle driving.
inline constexpr Layer kMovingVehicle{9, "movingVehicle"};
// A vehicle in the exit zone or leaving.
inline constexpr Layer kIgnoreVehicle{10, "ignoreVehicle"};
// A barrier.
inline constexpr Layer kHurdle{11, "Hurdle"};
// A barrier switched off.
inline constexpr Layer kWater{platform::Layers::kWater, "Water"};

// The layers the puzzle names itself (Water is built in).
inline constexpr Layer kOwnLayers[] = {kVehicles, kMovingVehicle, kIgnoreVehicle, kHurdle};

// Names the puzzle's layers in the world's layer table.
void DefinePuzzleLayers(platform::World& world);

}  // namespace puzzle_layers
