/*
 * Keeps the layer matrix as one 32-bit mask per layer, where bit b of row a says that a and b
 * collide; layer numbers out of range count as layer 0.
 */
#include "platform/physics/layer_matrix.h"

namespace platform::physics_detail {

int ClampLayer(int layer) {
  return (layer >= 0 && layer < Layers::kCount) ? layer : 0;
}

uint32_t LayerBit(int layer) {
  return 1u << ClampLayer(layer);
}

LayerMatrix::LayerMatrix() {
  rows_.fill(~0u);
}

bool LayerMatrix::collide(int layerA, int layerB) const {
  return (rows_[ClampLayer(layerA)] & LayerBit(layerB)) != 0;
}

void LayerMatrix::setIgnore(int layerA, int layerB, bool ignore) {
  const int a = ClampLayer(layerA);
  const int b = ClampLayer(layerB);
  if (ignore) {
    // Both rows change together, since collide reads only the row of its first argument.
    rows_[a] &= ~LayerBit(b);
    rows_[b] &= ~LayerBit(a);
  } else {
    rows_[a] |= LayerBit(b);
    rows_[b] |= LayerBit(a);
  }
}

uint32_t LayerMatrix::row(int layer) const {
  return rows_[ClampLayer(layer)];
}

bool LayerMatrix::anyCollide(uint32_t layersA, uint32_t layersB) const {
  // Bit 0 of the shifted mask stands for the current layer: mask 5 tests rows 0 and 2 at most,
  // then runs out.
  for (int layer = 0; layer < Layers::kCount && layersA; ++layer, layersA >>= 1)
    if ((layersA & 1u) && (rows_[layer] & layersB)) return true;
  return false;
}

}  // namespace platform::physics_detail
