#pragma once
// Which parts of the screen camera's static layer a frame must draw again.
// The layer holds the meshes that stand still; when one of them starts,
// stops or changes, only the pixels it and its shadow cover change, so only
// those are drawn again (a whole layer costs a whole frame or more on a
// software renderer). What the whole layer depends on (the view, the light
// and its shadow frames, the screen, the look) is one key: a change there
// draws it all.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/pixel_rects.h"

namespace platform {

// A still mesh as the layer drew it: its key (the mesh, its placement and
// colour) and the pixels it covers with its shadow.
struct LayerPiece {
  uint64_t key = 0;
  PixelRect rect;
};

struct LayerPlan {
  // Draw the whole layer; else the parts in `rects` (none: it holds).
  bool whole = false;
  std::vector<PixelRect> rects;
};

class LayerDamage {
 public:
  // Above this share of the screen the whole layer is drawn in one go.
  static constexpr double kWholeShare = 0.5;
  // Parts drawn apart at most (each draws the meshes over it again).
  static constexpr size_t kMaxParts = 6;

  // What to draw so that the layer shows `pieces` under `base`.
  LayerPlan plan(uint64_t base, const std::vector<LayerPiece>& pieces, int width, int height) const;
  // The layer now shows `pieces` under `base`.
  void drawn(uint64_t base, const std::vector<LayerPiece>& pieces);

 private:
  using Pieces = std::unordered_map<uint64_t, std::vector<PixelRect>>;
  static Pieces byKey(const std::vector<LayerPiece>& pieces);

  bool known_ = false;
  uint64_t base_ = 0;
  Pieces pieces_;
};

}  // namespace platform
