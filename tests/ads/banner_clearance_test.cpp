// A banner at the top of the screen pushes the widgets that follow it down
// by its height, squeezes a band of widgets into what it leaves, and zooms
// a camera's picture into the band below it; when it goes, all of it
// returns to its place.
#include "ads/banner_clearance.h"

#include "ads_fixture.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace {

using platform::Vec2;
using platform::Vec3;

constexpr int kBannerDp = 90;
constexpr float kShift = kBannerDp * BannerClearance::kPixelsPerDp;  // 135 reference pixels

class BannerClearanceTest : public ads_testing::AdsFixture {
 protected:
  BannerClearanceTest() {
    w().screen().width = 540;
    w().screen().height = 960;
    networks->primary.Initialize([](const platform::InitializationStatus&) {});
    platform::GameObject* canvas = w().CreateObject("Canvas");
    clearance = canvas->AddComponent<BannerClearance>();
    bar = widget(canvas, "Bar", {0, -50});
    title = widget(canvas, "Title", {40, -150});
    GameObject* cam = w().CreateObject("Camera");
    cam->transform().setPosition({0, 30, -6});
    cam->transform().setEulerAngles({78, 0, 0});
    camera = cam->AddComponent<platform::Camera>();
    clearance->follow(*bar);
    clearance->squeeze(*title, kBandTop, kBandBottom);
    clearance->frame(*camera, kFrameTop, kFrameBottom);
    run->step(2);
  }

  using GameObject = platform::GameObject;
  platform::RectTransform* widget(GameObject* parent, const char* name, Vec2 at) {
    auto* r = w().CreateObject(name, parent)->AddComponent<platform::RectTransform>();
    r->anchoredPosition = at;
    r->sizeDelta = {100, 40};
    return r;
  }
  void showTopBanner() {
    banner = networks->primary.CreateBanner("top", platform::AdSize::Custom(360, kBannerDp),
                                            platform::AdPosition::Top);
    banner->LoadAd({});
    ASSERT_TRUE(run->runUntil([&] { return banner->isVisible(); }, 600));
    run->step();
  }
  // Where the camera draws a point that sat `pixels` below the screen's top
  // edge without the lens, pixels below the top edge.
  float drawnDepth(float pixels) {
    const float lensZoom = camera->lensZoom;
    const Vec2 shift = camera->lensShift;
    camera->lensZoom = 1;
    camera->lensShift = {0, 0};
    const platform::Ray ray = camera->ScreenPointToRay({270, 960 - pixels});
    const Vec3 ground = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    camera->lensZoom = lensZoom;
    camera->lensShift = shift;
    return 960 - camera->WorldToScreenPoint(ground).y;
  }

  static constexpr float kBandTop = -85, kBandBottom = -435;
  static constexpr float kFrameTop = 150, kFrameBottom = 210;
  BannerClearance* clearance = nullptr;
  platform::RectTransform *bar = nullptr, *title = nullptr;
  platform::Camera* camera = nullptr;
  std::shared_ptr<platform::BannerView> banner;
};

TEST_F(BannerClearanceTest, WidgetsAndTheCameraMakeRoomForATopBannerAndComeBack) {
  EXPECT_FLOAT_EQ(clearance->shift(), 0);
  EXPECT_FLOAT_EQ(camera->lensZoom, 1);
  showTopBanner();
  EXPECT_FLOAT_EQ(clearance->shift(), kShift);
  EXPECT_FLOAT_EQ(bar->anchoredPosition.y, -50 - kShift);

  // The band's top edge comes down by the banner; its bottom stays, and the
  // title keeps its share of the way between them, scaled alike.
  const float k = (kBandTop - kShift - kBandBottom) / (kBandTop - kBandBottom);
  EXPECT_FLOAT_EQ(title->anchoredPosition.y, kBandBottom + (-150 - kBandBottom) * k);
  EXPECT_FLOAT_EQ(title->anchoredPosition.x, 40 * k);
  EXPECT_FLOAT_EQ(title->transform().localScale.y, k);

  // The lot band's top edge moves down by the banner, its bottom stays.
  EXPECT_NEAR(drawnDepth(kFrameTop), kFrameTop + kShift, 0.5f);
  EXPECT_NEAR(drawnDepth(960 - kFrameBottom), 960 - kFrameBottom, 0.5f);

  banner->Hide();
  run->step();
  EXPECT_FLOAT_EQ(bar->anchoredPosition.y, -50);
  EXPECT_FLOAT_EQ(title->anchoredPosition.y, -150);
  EXPECT_FLOAT_EQ(title->transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(camera->lensZoom, 1);
  EXPECT_FLOAT_EQ(camera->lensShift.y, 0);
}

TEST_F(BannerClearanceTest, ABottomBannerLeavesEverythingInPlace) {
  banner = networks->primary.CreateBanner("bottom", platform::AdSize::Banner(),
                                          platform::AdPosition::Bottom);
  banner->LoadAd({});
  ASSERT_TRUE(run->runUntil([&] { return banner->isVisible(); }, 600));
  run->step();
  EXPECT_FLOAT_EQ(bar->anchoredPosition.y, -50);
  EXPECT_FLOAT_EQ(title->anchoredPosition.y, -150);
  EXPECT_FLOAT_EQ(camera->lensZoom, 1);
}

}  // namespace
