#pragma once
// Named layers of the engine. Layer numbers are what objects carry; names
// are the authored scenes' texts.
#include <string>
#include <initializer_list>
#include <string_view>

namespace platform {

namespace Layers {
inline constexpr int kDefault = 0;
inline constexpr int kTransparentFX = 1;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kWater = 4;
inline constexpr int kUI = 5;
// The game's own layers.
inline constexpr int kVehicles = 8;
inline constexpr int kMovingVehicle = 9;
inline constexpr int kIgnoreVehicle = 10;
inline constexpr int kHurdle = 11;
inline constexpr int kCount = 32;
inline constexpr int kAllLayers = ~0;
}  // namespace Layers

namespace LayerMask {
// -1 for a name no layer has.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
// Mask with the bits of the named layers.
int GetMask(std::initializer_list<std::string_view> names);
}  // namespace LayerMask

}  // namespace platform
