#include "platform/physics/layer_matrix.h"

namespace platform::physics_detail {

int clampLayer(int layer) {
  return (layer >= 0 && layer < Layers::kCount) ? layer : 0;
}

uint32_t layerBit(int layer) {
  return 1u << clampLayer(layer);
}

LayerMatrix::LayerMatrix() {
  rows_.fill(~0u);
}

bool LayerMatrix::collide(int layerA, int layerB) const {
  return (rows_[clampLayer(layerA)] & layerBit(layerB)) != 0;
}

void LayerMatrix::setIgnore(int layerA, int layerB, bool ignore) {
  const int a = clampLayer(layerA);
  const int b = clampLayer(layerB);
  if (ignore) {
    rows_[a] &= ~layerBit(b);
    rows_[b] &= ~layerBit(a);
  } else {
    rows_[a] |= layerBit(b);
    rows_[b] |= layerBit(a);
  }
}

uint32_t LayerMatrix::row(int layer) const {
  return rows_[clampLayer(layer)];
}

bool LayerMatrix::anyCollide(uint32_t layersA, uint32_t layersB) const {
  for (int layer = 0; layer < Layers::kCount && layersA; ++layer, layersA >>= 1)
    if ((layersA & 1u) && (rows_[layer] & layersB)) return true;
  return false;
}

}  // namespace platform::physics_detail
