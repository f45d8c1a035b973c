#include "platform/render/pixel_rects.h"

#include <algorithm>

namespace platform {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

std::vector<PixelRect> MergeOverlapping(std::vector<PixelRect> rects) {
  // A few dozen rectangles a frame (vehicles, people, particles): trying
  // every pair again after each merge costs nothing beside the copies.
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
        const PixelRect u = Union(rects[i], rects[j]);
        if (u.area() > rects[i].area() + rects[j].area()) continue;
        rects[i] = u;
        rects.erase(rects.begin() + static_cast<long>(j));
        merged = true;
      }
  }
  return rects;
}

}  // namespace platform
