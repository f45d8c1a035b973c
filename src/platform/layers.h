#pragma once
// Named layers. Objects carry layer numbers; the names are the authored
// scenes' texts. The engine names only its built-in layers; a game defines
// its own in its world's layer table at start-up.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class World;

namespace Layers {
inline constexpr int kDefault = 0;
inline constexpr int kTransparentFX = 1;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kWater = 4;
inline constexpr int kUI = 5;
// The first layer a game may name: 0 to 7 belong to the engine.
inline constexpr int kFirstUserLayer = 8;
inline constexpr int kCount = 32;
inline constexpr int kAllLayers = ~0;
}  // namespace Layers

// The names of one world's 32 layers: the built-in ones from the start, the
// game's once it defines them.
class LayerTable {
 public:
  LayerTable();
  // Names `layer` (0 to 31, not a built-in one, not named yet). A clash or
  // a layer out of range is logged as an error and changes nothing.
  bool define(int layer, std::string_view name);
  // -1 for a name no layer has.
  int NameToLayer(std::string_view name) const;
  // Empty for a layer without a name.
  std::string LayerToName(int layer) const;
  // Mask with the bits of the named layers; a name no layer has is an
  // error, logged, and adds no bit.
  int GetMask(std::initializer_list<std::string_view> names) const;

  // The table of `world`, made on first use.
  static LayerTable& of(World& world);

 private:
  std::array<std::string, Layers::kCount> names_;
};

// The layer functions of the authored scripts, on the world's table.
namespace LayerMask {
int NameToLayer(World& world, std::string_view name);
std::string LayerToName(World& world, int layer);
int GetMask(World& world, std::initializer_list<std::string_view> names);
}  // namespace LayerMask

}  // namespace platform
