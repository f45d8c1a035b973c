#include "platform/render/ground_outline.h"

#include <algorithm>

#include "platform/render/ground_shadow.h"

namespace platform {
namespace {
// Twice the signed area of o, a, b: positive when they turn counter-clockwise.
float turn(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
}  // namespace

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  // Andrew's monotone chain: the lower then the upper chain over the
  // points sorted by x.
  std::sort(points.begin(), points.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  std::vector<Vec2> hull(2 * points.size());
  size_t k = 0;
  for (const Vec2& p : points) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

std::vector<Vec2> GroundShadowOutline(const std::vector<Vec3>& points, const Mat4& model,
                                      Vec3 toLight) {
  std::vector<Vec2> flat;
  flat.reserve(points.size());
  for (const Vec3& p : points) {
    const Vec3 g = FlattenOntoGround(Vec3(model * Vec4(p, 1)), toLight);
    flat.push_back({g.x, g.z});
  }
  return ConvexHull(std::move(flat));
}

}  // namespace platform
