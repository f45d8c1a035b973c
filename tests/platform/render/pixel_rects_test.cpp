// The rectangles drawn over the static layer are merged only where that
// copies no more pixels, and never lose a covered pixel.
#include "platform/render/pixel_rects.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using platform::MergeOverlapping;
using platform::PixelRect;

// Reads x1 and y1 as exclusive, so rectangles that only touch share no pixel. The set holds a
// pixel once, however many rectangles cover it.
std::set<std::pair<int, int>> pixelsOf(const std::vector<PixelRect>& rects) {
  std::set<std::pair<int, int>> out;
  for (const PixelRect& r : rects)
    for (int x = r.x0; x < r.x1; ++x)
      for (int y = r.y0; y < r.y1; ++y) out.insert({x, y});
  return out;
}

TEST(MergeOverlapping, MergesOnlyWhereTheUnionCopiesNoMorePixels) {
  struct Case {
    const char* what;
    std::vector<PixelRect> in;
    std::vector<PixelRect> out;
  };
  // Equal cost still merges: side by side is 100 + 100 against 200. The diagonal pair stays apart,
  // since its union of 18 x 18 = 324 exceeds 200. In the last case the first and third alone would
  // cost 400 against 300; only after the first two have merged do both sides come to 400.
  const Case cases[] = {
      {"none", {}, {}},
      {"one inside another", {{0, 0, 10, 10}, {2, 2, 5, 5}}, {{0, 0, 10, 10}}},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"far apart", {{0, 0, 10, 10}, {50, 50, 60, 60}}, {{0, 0, 10, 10}, {50, 50, 60, 60}}},
      {"diagonal neighbours", {{0, 0, 10, 10}, {8, 8, 18, 18}}, {{0, 0, 10, 10}, {8, 8, 18, 18}}},
      {"a merge that makes another",
       {{0, 0, 10, 10}, {0, 10, 10, 20}, {10, 0, 20, 20}},
       {{0, 0, 20, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MergeOverlapping(c.in), c.out);
  }
}

TEST(MergeOverlapping, KeepsEveryCoveredPixel) {
  std::vector<PixelRect> rects;
  // A repeatable scatter of 9 x 6 rectangles, some overlapping: i = 1 gives {7, 11, 16, 17} and i
  // = 6 gives {2, 6, 11, 12}.
  for (int i = 0; i < 12; ++i)
    rects.push_back({i * 7 % 40, i * 11 % 30, i * 7 % 40 + 9, i * 11 % 30 + 6});
  const auto before = pixelsOf(rects);
  const auto merged = MergeOverlapping(rects);
  const auto after = pixelsOf(merged);
  EXPECT_LE(merged.size(), rects.size());
  // Checked one way only, because a union may also cover pixels that no input had.
  for (const auto& p : before) EXPECT_TRUE(after.count(p));
}

}  // namespace
