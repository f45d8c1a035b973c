/*
 * Gives the four layers of kOwnLayers their names in the world's layer table.
 */
#include "puzzle_world/puzzle_layers.h"

namespace puzzle_layers {

void DefinePuzzleLayers(platform::World& world) {
  platform::LayerTable& table = platform::LayerTable::of(world);
  for (const Layer& layer : kOwnLayers) table.define(layer.number, layer.name);
}

}  // namespace puzzle_layers
