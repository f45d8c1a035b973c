#pragma once
// Which layers collide: a symmetric 32 x 32 matrix, every pair colliding
// until told otherwise.
#include <array>
#include <cstdint>

#include "platform/layers.h"

namespace platform::physics_detail {

class LayerMatrix {
 public:
  LayerMatrix();

  bool collide(int layerA, int layerB) const;
  void setIgnore(int layerA, int layerB, bool ignore);
  // Bit mask of the layers that collide with `layer`.
  uint32_t row(int layer) const;
  // True when some layer of mask A collides with some layer of mask B.
  bool anyCollide(uint32_t layersA, uint32_t layersB) const;

 private:
  std::array<uint32_t, Layers::kCount> rows_;
};

// A layer number outside 0..31 is treated as the default layer.
int ClampLayer(int layer);
uint32_t LayerBit(int layer);

}  // namespace platform::physics_detail
