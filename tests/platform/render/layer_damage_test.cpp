// The static layer is drawn again only where its still meshes changed, and
// whole when what it all depends on changed or most of it would be drawn.
#include "platform/render/layer_damage.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using platform::LayerDamage;
using platform::LayerPiece;
using platform::LayerPlan;
using platform::PixelRect;

constexpr int kW = 540, kH = 960;
constexpr uint64_t kBase = 7;

TEST(LayerDamage, DrawsAgainOnlyThePiecesThatCameWentOrChanged) {
  const LayerPiece parked{11, {10, 10, 60, 90}}, wall{12, {0, 900, 540, 960}},
      moved{13, {300, 400, 360, 500}}, movedTo{14, {300, 520, 360, 620}};
  const std::vector<LayerPiece> before = {parked, wall, moved};
  LayerDamage d;
  EXPECT_TRUE(d.plan(kBase, before, kW, kH).whole) << "nothing drawn yet";
  d.drawn(kBase, before);
  struct Case {
    const char* what;
    std::vector<LayerPiece> now;
    std::vector<PixelRect> rects;
  } cases[] = {
      {"the same", before, {}},
      {"the same in another order", {moved, wall, parked}, {}},
      {"one gone", {parked, wall}, {moved.rect}},
      // Where it was and where it is: apart, two parts.
      {"one moved", {parked, wall, movedTo}, {moved.rect, movedTo.rect}},
      {"one more of a kind", {parked, parked, wall, moved}, {parked.rect}},
      {"one off the screen came", {parked, wall, moved, {15, {}}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LayerPlan p = d.plan(kBase, c.now, kW, kH);
    EXPECT_FALSE(p.whole);
    EXPECT_EQ(p.rects, c.rects);
  }
  EXPECT_TRUE(d.plan(kBase + 1, before, kW, kH).whole) << "another view or light";
}

TEST(LayerDamage, DrawsItWholeWhenMostOfItChanges) {
  LayerDamage d;
  std::vector<LayerPiece> before, after;
  // Twelve strips, each a twelfth of the screen, all moved a little.
  for (int i = 0; i < 12; ++i) {
    before.push_back({static_cast<uint64_t>(i), {0, i * 80, 540, i * 80 + 70}});
    after.push_back({static_cast<uint64_t>(100 + i), {0, i * 80 + 5, 540, i * 80 + 75}});
  }
  d.drawn(kBase, before);
  EXPECT_TRUE(d.plan(kBase, after, kW, kH).whole);
  // Small changes far apart: at most a few parts, each round its changes.
  std::vector<LayerPiece> spots = before, moved = before;
  for (int i = 0; i < 10; ++i) {
    spots.push_back({static_cast<uint64_t>(200 + i), {i * 50, i * 90, i * 50 + 8, i * 90 + 8}});
    moved.push_back(
        {static_cast<uint64_t>(300 + i), {i * 50, i * 90 + 4, i * 50 + 8, i * 90 + 12}});
  }
  d.drawn(kBase, spots);
  const LayerPlan p = d.plan(kBase, moved, kW, kH);
  EXPECT_FALSE(p.whole);
  EXPECT_LE(p.rects.size(), LayerDamage::kMaxParts);
  for (int i = 0; i < 10; ++i) {
    const PixelRect spot{i * 50, i * 90, i * 50 + 8, i * 90 + 12};
    bool held = false;
    for (const PixelRect& r : p.rects)
      held |= r.x0 <= spot.x0 && r.y0 <= spot.y0 && r.x1 >= spot.x1 && r.y1 >= spot.y1;
    EXPECT_TRUE(held) << "spot " << i;
  }
}

TEST(ScreenCover, TakesThePixelsRoundWhatItSawCutToTheScreen) {
  const platform::Mat4 proj = glm::perspective(glm::radians(60.0f), 0.5625f, 0.3f, 100.0f);
  const platform::Mat4 view =
      glm::lookAt(platform::Vec3{0, 0, 10}, platform::Vec3{0}, platform::Vec3{0, 1, 0});
  platform::ScreenCover cover(proj * view, kW, kH);
  cover.add({0, 0, 0});
  const PixelRect centre = cover.take(2);
  EXPECT_EQ(centre, (PixelRect{268, 478, 272, 482}));
  EXPECT_EQ(cover.take(2), PixelRect{}) << "nothing since the last take";
  cover.add({0, 0, 20});  // behind the eye
  EXPECT_EQ(cover.take(0), (PixelRect{0, 0, kW, kH}));
  cover.add({500, 0, 0});  // far off to the right
  EXPECT_EQ(cover.take(2).area(), 0);
}

}  // namespace
