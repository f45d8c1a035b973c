/*
 * Finds which pixels of the layer to draw again by comparing the still meshes it was last drawn
 * with to those wanted now. plan only reads the stored state and drawn replaces it, so drawn
 * belongs after the layer has been painted; until its first call every plan is whole.
 */
#include "platform/render/layer_damage.h"

#include <optional>

namespace platform {

LayerDamage::Pieces LayerDamage::byKey(const std::vector<LayerPiece>& pieces) {
  Pieces out;
  for (const LayerPiece& p : pieces) out[p.key].push_back(p.rect);
  return out;
}

LayerPlan LayerDamage::plan(uint64_t base, const std::vector<LayerPiece>& pieces, int width,
                            int height) const {
  LayerPlan plan;
  if (!known_ || base != base_) {
    plan.whole = true;
    return plan;
  }
  const Pieces now = byKey(pieces);
  std::vector<PixelRect> changed;
  // A mesh gone (or fewer of its kind there) and one come: the pixels of both.
  auto differ = [&](const Pieces& from, const Pieces& to) {
    for (const auto& [key, rects] : from) {
      auto other = to.find(key);
      // Only the counts are compared: with two rectangles under a key before and one now, all
      // three go into `changed`.
      if (other != to.end() && other->second.size() == rects.size()) continue;
      for (const PixelRect& r : rects)
        if (r.area() > 0) changed.push_back(r);
    }
  };
  differ(pieces_, now);
  differ(now, pieces_);
  std::optional<std::vector<PixelRect>> parts =
      PartsOrWhole(std::move(changed), kMaxParts, kWholeShare, width, height);
  plan.whole = !parts;
  if (parts) plan.rects = std::move(*parts);
  return plan;
}

void LayerDamage::drawn(uint64_t base, const std::vector<LayerPiece>& pieces) {
  known_ = true;
  base_ = base;
  pieces_ = byKey(pieces);
}

}  // namespace platform
