#pragma once
// Rectangles of screen pixels, for copying only the parts of a frame that
// are drawn over, and for drawing again only the parts that changed.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/mesh/mesh_data.h"

namespace platform {

// Screen pixels, x0..x1 by y0..y1 (ends excluded).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int area() const { return (x1 - x0) * (y1 - y0); }
  bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle holding both.
PixelRect Union(const PixelRect& a, const PixelRect& b);
bool Overlap(const PixelRect& a, const PixelRect& b);
// The whole pixels round `lo`..`hi`, `margin` pixels wider each way and cut
// to a `width` x `height` screen; empty (zero area) when off it.
PixelRect PixelsAround(Vec2 lo, Vec2 hi, int margin, int width, int height);

// The screen rectangle round points of the world seen through `viewProj`
// on a `width` x `height` screen; a point behind the eye takes the whole
// screen (the rectangle cannot be bounded).
class ScreenCover {
 public:
  ScreenCover(const Mat4& viewProj, int width, int height)
      : viewProj_(viewProj), width_(width), height_(height) {}
  void add(Vec3 p);
  void addBox(const Bounds& b);
  // The rectangle covered since the last take, `margin` pixels wider each
  // way and cut to the screen; empty (zero area) when it lies off it.
  PixelRect take(int margin);

 private:
  Mat4 viewProj_;
  int width_, height_;
  Vec2 lo_{1e30f}, hi_{-1e30f};
};

// `rects` with every two whose common rectangle holds no more pixels than
// the two apart merged into it, until no two are left so; every pixel of
// `rects` stays covered. Fewer copies, and pixels in an overlap copied once.
std::vector<PixelRect> MergeOverlapping(std::vector<PixelRect> rects);
// `rects` merged, two at a time (those whose union adds the fewest pixels),
// until at most `most` are left.
std::vector<PixelRect> MergeToAtMost(std::vector<PixelRect> rects, size_t most);
long TotalArea(const std::vector<PixelRect>& rects);
// The parts to draw again of a `width` x `height` screen where `rects`
// changed: merged (MergeOverlapping, then MergeToAtMost `most`), or none
// when they would cover more than `wholeShare` of it, drawn whole then.
std::optional<std::vector<PixelRect>> PartsOrWhole(std::vector<PixelRect> rects, size_t most,
                                                   double wholeShare, int width, int height);

}  // namespace platform
