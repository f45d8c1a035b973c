#pragma once
// Rectangles of screen pixels, for copying only the parts of a frame that
// are drawn over.
#include <vector>

namespace platform {

// Screen pixels, x0..x1 by y0..y1 (ends excluded).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int area() const { return (x1 - x0) * (y1 - y0); }
  bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle holding both.
PixelRect Union(const PixelRect& a, const PixelRect& b);

// `rects` with every two whose common rectangle holds no more pixels than
// the two apart merged into it, until no two are left so; every pixel of
// `rects` stays covered. Fewer copies, and pixels in an overlap copied once.
std::vector<PixelRect> MergeOverlapping(std::vector<PixelRect> rects);

}  // namespace platform
