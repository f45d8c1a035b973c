/*
 * Turns world points into screen rectangles and boils lists of rectangles down to a few worth
 * drawing. ScreenCover gathers points until take hands out their rectangle and starts afresh.
 * PartsOrWhole chains the two merges and then weighs the total area against the screen.
 */
#include "platform/render/pixel_rects.h"

#include <algorithm>
#include <cmath>

namespace platform {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

void ScreenCover::add(Vec3 p) {
  const Vec2 screen{static_cast<float>(width_), static_cast<float>(height_)};
  const Vec4 clip = viewProj_ * Vec4(p, 1);
  // Dividing by a w near zero or below would throw the point far off or mirror it. Later points
  // can only widen the range, so it still covers the screen.
  if (clip.w <= 0.01f) {
    lo_ = {0, 0};
    hi_ = screen;
    return;
  }
  // From -1..1 to pixels: on a screen 800 wide, x / w = 0.5 lands at 600. y is not flipped, so
  // rows count from the bottom, as glScissor expects.
  const Vec2 px = (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen;
  lo_ = glm::min(lo_, px);
  hi_ = glm::max(hi_, px);
}

void ScreenCover::addBox(const Bounds& b) {
  // The bits of i pick the corner: 5 takes max x, min y, max z.
  for (int i = 0; i < 8; ++i)
    add({i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z});
}

PixelRect PixelsAround(Vec2 lo, Vec2 hi, int margin, int width, int height) {
  PixelRect r;
  // Rounded outwards so that no partly covered pixel is lost: 10.2..12.5 with margin 1 gives
  // 9..14.
  r.x0 = std::clamp(static_cast<int>(std::floor(lo.x)) - margin, 0, width);
  r.y0 = std::clamp(static_cast<int>(std::floor(lo.y)) - margin, 0, height);
  r.x1 = std::clamp(static_cast<int>(std::ceil(hi.x)) + margin, 0, width);
  r.y1 = std::clamp(static_cast<int>(std::ceil(hi.y)) + margin, 0, height);
  if (r.x1 <= r.x0 || r.y1 <= r.y0) r = {};
  return r;
}

PixelRect ScreenCover::take(int margin) {
  PixelRect r;
  // With no point added, lo_ is still above hi_, and 1e30 must not reach the conversion to int.
  if (lo_.x <= hi_.x && lo_.y <= hi_.y) r = PixelsAround(lo_, hi_, margin, width_, height_);
  lo_ = Vec2{1e30f};
  hi_ = Vec2{-1e30f};
  return r;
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
        // Two 10x10 squares overlapping by half join (150 against 200); two touching only at a
        // corner stay apart (400 against 200).
        if (u.area() > rects[i].area() + rects[j].area()) continue;
        rects[i] = u;
        rects.erase(rects.begin() + static_cast<long>(j));
        // Starts over, since the grown rectangle may now join one already passed. Each merge
        // removes a rectangle, so the loop ends.
        merged = true;
      }
  }
  return rects;
}

std::vector<PixelRect> MergeToAtMost(std::vector<PixelRect> rects, size_t most) {
  // A lone rectangle has no partner, so `most` of 0 counts as 1.
  while (rects.size() > std::max<size_t>(most, 1)) {
    size_t a = 0, b = 1;
    long best = -1;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const long extra =
            static_cast<long>(Union(rects[i], rects[j]).area()) - rects[i].area() - rects[j].area();
        if (best < 0 || extra < best) {
          best = extra;
          a = i;
          b = j;
        }
      }
    rects[a] = Union(rects[a], rects[b]);
    // b is always above a, so erasing it leaves a in place.
    rects.erase(rects.begin() + static_cast<long>(b));
  }
  return rects;
}

long TotalArea(const std::vector<PixelRect>& rects) {
  long area = 0;
  for (const PixelRect& r : rects) area += r.area();
  return area;
}

std::optional<std::vector<PixelRect>> PartsOrWhole(std::vector<PixelRect> rects, size_t most,
                                                   double wholeShare, int width, int height) {
  rects = MergeToAtMost(MergeOverlapping(std::move(rects)), most);
  // Exactly the share still goes in parts. No rectangles give an empty list, meaning nothing to
  // draw, which differs from nullopt.
  if (static_cast<double>(TotalArea(rects)) > wholeShare * width * height) return std::nullopt;
  return rects;
}

}  // namespace platform
