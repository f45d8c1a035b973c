/*
 * Keeps the table that maps layer numbers to names for one world. The constructor fills in the
 * built-in names, define() adds the game's, and the lookups scan the same array, where an empty
 * string marks a layer without a name. The LayerMask functions fetch the world's table and forward
 * to it.
 */
#include "platform/layers.h"

#include <memory>

#include "platform/log.h"
#include "platform/world.h"

namespace platform {

LayerTable::LayerTable() {
  names_[Layers::kDefault] = "Default";
  names_[Layers::kTransparentFX] = "TransparentFX";
  names_[Layers::kIgnoreRaycast] = "Ignore Raycast";
  names_[Layers::kWater] = "Water";
  names_[Layers::kUI] = "UI";
}

bool LayerTable::define(int layer, std::string_view name) {
  const std::string what =
      "layers: cannot name layer " + std::to_string(layer) + " \"" + std::string(name) + "\": ";
  // The range test comes first because the number indexes the array below.
  if (layer < Layers::kFirstUserLayer || layer >= Layers::kCount) {
    Debug::LogError(what + "only layers 8 to 31 are the game's");
    return false;
  }
  if (name.empty()) {
    Debug::LogError(what + "a layer name must not be empty");
    return false;
  }
  // Repeating the same definition succeeds, so set-up code may run twice on one world.
  if (names_[layer] == name) return true;
  if (!names_[layer].empty()) {
    Debug::LogError(what + "it is already \"" + names_[layer] + "\"");
    return false;
  }
  // Names stay unique, so a lookup by name has one answer.
  if (int other = NameToLayer(name); other >= 0) {
    Debug::LogError(what + "layer " + std::to_string(other) + " has that name");
    return false;
  }
  names_[layer] = name;
  return true;
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Without this test an empty name would match the first unnamed layer, which is 3 in a new
  // table.
  if (name.empty()) return -1;
  for (int layer = 0; layer < Layers::kCount; ++layer)
    if (names_[layer] == name) return layer;
  return -1;
}

std::string LayerTable::LayerToName(int layer) const {
  if (layer < 0 || layer >= Layers::kCount) return {};
  return names_[layer];
}

int LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  int mask = 0;
  for (auto n : names) {
    // Each layer sets the bit of its own number: "Water" (4) and "UI" (5) give 16 + 32 = 48.
    if (int l = NameToLayer(n); l >= 0)
      mask |= 1 << l;
    else
      Debug::LogError("layers: no layer is named \"" + std::string(n) +
                      "\"; the mask leaves it out");
  }
  return mask;
}

LayerTable& LayerTable::of(World& world) {
  std::shared_ptr<LayerTable> table = world.shared<LayerTable>();
  if (!table) {
    table = std::make_shared<LayerTable>();
    world.setShared(table);
  }
  // The local pointer is released on return, so the reference relies on the world keeping its own
  // share of the table.
  return *table;
}

namespace LayerMask {

int NameToLayer(World& world, std::string_view name) {
  return LayerTable::of(world).NameToLayer(name);
}

std::string LayerToName(World& world, int layer) {
  return LayerTable::of(world).LayerToName(layer);
}

int GetMask(World& world, std::initializer_list<std::string_view> names) {
  return LayerTable::of(world).GetMask(names);
}

}  // namespace LayerMask

}  // namespace platform
