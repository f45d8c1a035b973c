// A moving body's shadow outline: the convex hull of its points flattened
// along the light onto the ground.
#include "platform/render/ground_outline.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::ConvexHull;
using platform::Vec2;
using platform::Vec3;

float area(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

TEST(ConvexHull, KeepsTheCornersCounterClockwiseAndDropsWhatLiesWithin) {
  struct Case {
    const char* what;
    std::vector<Vec2> points;
    size_t corners;
    float area;
  };
  const Case cases[] = {
      {"a square with its centre and edge midpoints",
       {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}, {1, 0}, {2, 1}},
       4,
       4},
      {"repeated points", {{0, 0}, {0, 0}, {3, 0}, {3, 0}, {0, 3}}, 3, 4.5f},
      {"all on a line", {{0, 0}, {1, 1}, {2, 2}}, 2, 0},
      {"one point", {{5, 5}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Vec2> hull = ConvexHull(c.points);
    EXPECT_EQ(hull.size(), c.corners);
    EXPECT_FLOAT_EQ(area(hull), c.area);  // positive: counter-clockwise
  }
}

TEST(GroundShadowOutline, ABoxUnderTheSunCoversItsFootprintAndItsFlattenedTop) {
  std::vector<Vec3> box;
  for (int i = 0; i < 8; ++i)
    box.push_back({i & 1 ? 1.f : -1.f, i & 2 ? 1.f : 0.f, i & 4 ? 2.f : -2.f});
  const platform::Mat4 model = glm::translate(platform::Mat4{1}, Vec3{10, 0, 0});
  // Straight overhead: the footprint alone, 2 x 4 m.
  const auto overhead = platform::GroundShadowOutline(box, model, {0, 1, 0});
  EXPECT_EQ(overhead.size(), 4u);
  EXPECT_FLOAT_EQ(area(overhead), 8);
  for (const Vec2& p : overhead) EXPECT_NEAR(std::abs(p.x - 10), 1, 1e-5f);
  // At 45 degrees from +x the 1 m top lands 1 m towards -x: 3 x 4 m.
  const auto slanted = platform::GroundShadowOutline(box, model, glm::normalize(Vec3{1, 1, 0}));
  EXPECT_EQ(slanted.size(), 4u);
  EXPECT_NEAR(area(slanted), 12, 1e-4f);
  const auto lowest =
      std::min_element(slanted.begin(), slanted.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  EXPECT_NEAR(lowest->x, 8, 1e-5f);
}

}  // namespace
