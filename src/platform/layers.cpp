#include "platform/layers.h"

#include <array>

namespace platform::LayerMask {
namespace {
constexpr std::array<std::pair<int, std::string_view>, 9> kNames{{
    {Layers::kDefault, "Default"},
    {Layers::kTransparentFX, "TransparentFX"},
    {Layers::kIgnoreRaycast, "Ignore Raycast"},
    {Layers::kWater, "Water"},
    {Layers::kUI, "UI"},
    {Layers::kVehicles, "vehicles"},
    {Layers::kMovingVehicle, "movingVehicle"},
    {Layers::kIgnoreVehicle, "ignoreVehicle"},
    {Layers::kHurdle, "Hurdle"},
}};
}  // namespace

int NameToLayer(std::string_view name) {
  for (auto [layer, n] : kNames)
    if (n == name) return layer;
  return -1;
}

std::string LayerToName(int layer) {
  for (auto [l, n] : kNames)
    if (l == layer) return std::string(n);
  return {};
}

int GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
  return mask;
}

}  // namespace platform::LayerMask
