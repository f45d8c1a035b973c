// Pointer routing: presses on widgets and ads belong to the interface and
// never reach the world; buttons click on a release over them; toggles flip;
// sliders follow; the simulated ads' controls close and skip them.
#include "platform/render/ui_pointer_router.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/ads_sim/ad_networks.h"
#include "platform/game_object.h"
#include "platform/headless_runner.h"
#include "platform/world.h"

using platform::PointerEvent;
using platform::Vec2;
using Kind = platform::PointerEvent::Kind;

namespace {

// Each test puts widgets into the world and sends one gesture after another through the same
// router. The router remembers what a press began on until its release, so the order of the send
// calls is part of each test.
struct RouterTest : ::testing::Test {
  platform::World world;
  platform::CanvasScale canvas = platform::CanvasScale::forScreen(540, 960);
  platform::UiPointerRouter router;
  int clicks = 0;

  // Anchored to the canvas's bottom-left corner, so the centre is given directly in canvas
  // coordinates. The image makes the rectangle take hits even when no control is added to it.
  platform::GameObject* widget(Vec2 center, Vec2 size) {
    auto scope = world.construction();
    auto* o = world.CreateObject("W");
    auto* rt = o->AddComponent<platform::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = center;
    rt->sizeDelta = size;
    o->AddComponent<platform::Image>();
    return o;
  }
  // By default the button covers x 170..370 and y 430..530. Each button made here adds to the same
  // clicks counter, so tests with two buttons need a second counter to tell them apart.
  platform::Button* button(Vec2 center = {270, 480}, Vec2 size = {200, 100}) {
    auto* b = widget(center, size)->AddComponent<platform::Button>();
    b->onClick.AddListener([this] { ++clicks; });
    return b;
  }
  // True means the interface took the event, false that it is left to the world. The position is
  // in screen pixels, which equal canvas units unless a test changes the canvas.
  bool send(Kind kind, Vec2 at, int button = 0) {
    return router.route(world, PointerEvent{kind, at, button}, canvas);
  }
};

// The pointer moves by 10 each way between press and release but stays over the button, so it
// still counts as a click.
TEST_F(RouterTest, APressAndReleaseOnAButtonClickItOnceAndStayOutOfTheWorld) {
  button();
  EXPECT_TRUE(send(Kind::Press, {270, 480}));
  EXPECT_EQ(clicks, 0) << "a button clicks on release";
  EXPECT_TRUE(send(Kind::Move, {280, 490}));
  EXPECT_TRUE(send(Kind::Release, {280, 490}));
  EXPECT_EQ(clicks, 1);
  // The gesture is over: the next move belongs to the world again.
  EXPECT_FALSE(send(Kind::Move, {280, 490}));
}

// The release at (10, 10) is far from the button and clicks nothing, yet it is still the
// interface's event, because the gesture began there.
TEST_F(RouterTest, DraggingOffTheButtonBeforeReleaseCancelsTheClick) {
  button();
  send(Kind::Press, {270, 480});
  send(Kind::Move, {10, 10});
  EXPECT_EQ(router.pressedInside(), false);
  EXPECT_TRUE(send(Kind::Release, {10, 10}));
  EXPECT_EQ(clicks, 0);
}

// The panel covers 25..175 on both axes. The other widget carries an image and a text on one
// object, and both must refuse hits for a press to pass through it.
TEST_F(RouterTest, PressesBesideTheInterfaceReachTheWorldThoseOnAPanelDoNot) {
  button();
  widget({100, 100}, {150, 150});  // a panel's backdrop: an image, no widget
  auto* see = widget({450, 100}, {150, 150});
  see->GetComponent<platform::Image>()->raycastTarget = false;
  auto* toast = see->AddComponent<platform::Text>();
  toast->text = "A TOAST";
  toast->raycastTarget = false;
  EXPECT_FALSE(send(Kind::Press, {500, 900}));
  EXPECT_FALSE(send(Kind::Move, {520, 920}));
  EXPECT_FALSE(send(Kind::Release, {520, 920}));
  // The whole gesture on the panel is the interface's, the swipe included.
  EXPECT_TRUE(send(Kind::Press, {100, 100}));
  // At y = 300 the pointer has left the panel, so only the press it began with keeps this event
  // from the world.
  EXPECT_TRUE(send(Kind::Move, {100, 300}));
  EXPECT_TRUE(send(Kind::Release, {100, 300}));
  // Through what takes no hits.
  EXPECT_FALSE(send(Kind::Press, {450, 100}));
  EXPECT_FALSE(send(Kind::Release, {450, 100}));
  EXPECT_EQ(clicks, 0);
}

// The left button covers x 80..260 and the right one 280..460. The right caption, 500 wide round x
// = 370, starts at 120 and so lies on top at x = 170. A press there has to go to the button whose
// own rectangle holds it, not to the owner of the overhanging caption.
TEST_F(RouterTest, ACaptionWiderThanItsButtonNeverTakesThePressOfTheButtonBeside) {
  // Two buttons side by side, each captioned by a label far wider than itself;
  // the right one is drawn last, its caption over the left button's middle.
  int left = 0;
  platform::Button* a = button({170, 480}, {180, 80});
  // Removes the fixture's listener so that clicks counts the right button alone and left counts
  // this one.
  a->onClick.RemoveAllListeners();
  a->onClick.AddListener([&] { ++left; });
  platform::Button* b = button({370, 480}, {180, 80});
  for (platform::Button* owner : {a, b}) {
    auto* label = world.CreateObject("Label", &owner->gameObject());
    auto* rt = label->AddComponent<platform::RectTransform>();
    rt->sizeDelta = {500, 40};
    label->AddComponent<platform::Text>()->text = "CAPTION";
  }
  send(Kind::Press, {170, 480});
  send(Kind::Release, {170, 480});
  EXPECT_EQ(left, 1);
  EXPECT_EQ(clicks, 0);
  send(Kind::Press, {370, 480});
  send(Kind::Release, {370, 480});
  EXPECT_EQ(left, 1);
  EXPECT_EQ(clicks, 1);
}

// Two separate ways for a button not to answer: its own flag and a group's. In both the press and
// the release still return true, since refusing a click does not open the way to the world behind.
TEST_F(RouterTest, AWidgetThatDoesNotAnswerStillKeepsThePressFromTheWorld) {
  platform::Button* b = button();
  b->interactable = false;
  EXPECT_TRUE(send(Kind::Press, {270, 480}));
  EXPECT_TRUE(send(Kind::Release, {270, 480}));
  EXPECT_EQ(clicks, 0);
  // The button's own flag is restored first, so the group is the only thing left to stop the
  // click.
  b->interactable = true;
  b->gameObject().AddComponent<platform::CanvasGroup>()->interactable = false;
  EXPECT_TRUE(send(Kind::Press, {270, 480}));
  EXPECT_TRUE(send(Kind::Release, {270, 480}));
  EXPECT_EQ(clicks, 0);
}

// The lower button holds two listeners, the fixture's and this one. With lower at 0, the single
// click can only have come from the smaller button, which was made later and so lies on top.
TEST_F(RouterTest, TheTopMostButtonOfTwoOverlappingOnesClicks) {
  int lower = 0;
  button()->onClick.AddListener([&] { ++lower; });
  button({270, 480}, {100, 50});
  send(Kind::Press, {270, 480});
  send(Kind::Release, {270, 480});
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(clicks, 1);
}

// The router names the pressed control only between press and release; before and after it gives
// null.
TEST_F(RouterTest, APressedButtonReportsItselfForItsPressedLook) {
  platform::Button* b = button();
  EXPECT_EQ(router.pressedWidget(), nullptr);
  send(Kind::Press, {270, 480});
  EXPECT_EQ(router.pressedWidget(), b);
  EXPECT_TRUE(router.pressedInside());
  send(Kind::Release, {270, 480});
  EXPECT_EQ(router.pressedWidget(), nullptr);
}

// The toggle starts off, so two clicks report true and then false, one call for each flip.
TEST_F(RouterTest, ATogglesClickFlipsItAndTellsItsListeners) {
  auto* t = widget({270, 480}, {200, 60})->AddComponent<platform::Toggle>();
  std::vector<bool> heard;
  t->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  for (int i = 0; i < 2; ++i) {
    send(Kind::Press, {270, 480});
    send(Kind::Release, {270, 480});
  }
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The value is the pointer's share of the width, mapped from minValue to maxValue: (170 - 70) /
// 400 x 10 = 2.5. It is set on the press already, without waiting for a release.
TEST_F(RouterTest, ASliderFollowsThePointerAcrossItsWidthAndClamps) {
  auto* s = widget({270, 480}, {400, 40})->AddComponent<platform::Slider>();
  s->minValue = 0;
  s->maxValue = 10;
  // The slider spans x 70..470.
  send(Kind::Press, {170, 480});
  EXPECT_FLOAT_EQ(s->value(), 2.5f);
  // At y = 900 the pointer is far above the slider, which still follows because the press began on
  // it; only x matters.
  send(Kind::Move, {370, 900});
  EXPECT_FLOAT_EQ(s->value(), 7.5f);
  send(Kind::Move, {1000, 480});
  EXPECT_FLOAT_EQ(s->value(), 10);
  send(Kind::Release, {1000, 480});
  // Had the slider still been held, x = 70 would have pulled it down to 0.
  EXPECT_FALSE(send(Kind::Move, {70, 480}));
  EXPECT_FLOAT_EQ(s->value(), 10);
}

// The last argument tells the two touches apart: touch 0 begins on the button and is kept through
// its end, touch 1 begins beside it and is passed on.
TEST_F(RouterTest, TouchesOnWidgetsAreKeptFromTheWorldAndOthersPassThrough) {
  button();
  EXPECT_TRUE(send(Kind::TouchBegin, {270, 480}, 0));
  EXPECT_TRUE(send(Kind::TouchMove, {275, 480}, 0));
  EXPECT_TRUE(send(Kind::TouchEnd, {275, 480}, 0));
  EXPECT_FALSE(send(Kind::TouchBegin, {20, 20}, 1));
  EXPECT_FALSE(send(Kind::TouchEnd, {20, 20}, 1));
  // Touches alone do not click: the primary pointer made from the first finger does.
  EXPECT_EQ(clicks, 0);
}

// The canvas scale is 2 here, so pixel (540, 960) is canvas point (270, 480), the button's middle.
// Taken unscaled, the same point would miss the button and clicks would stay 0.
TEST_F(RouterTest, ScreenPixelsAreScaledToTheCanvas) {
  canvas = platform::CanvasScale::forScreen(1080, 1920);
  button();
  send(Kind::Press, {540, 960});
  send(Kind::Release, {540, 960});
  EXPECT_EQ(clicks, 1);
}

// Adds the simulated ad networks to the same world. The outcome stays empty until an overlay
// reports how it ended, so a test can tell "still open" from each result.
struct AdRouterTest : RouterTest {
  platform::AdNetworks& ads = platform::ConfigureAdNetworks(world, platform::AdNetworksConfig{});
  std::optional<platform::AdOutcome> outcome;

  platform::AdOverlay* open(bool canSkip) {
    platform::AdOverlaySpec spec;
    spec.network = "primary";
    spec.unitId = "unit";
    spec.canSkip = canSkip;
    spec.testAd = true;
    auto* o = ads.simulation->openOverlay(spec, [this](platform::AdOutcome r) { outcome = r; });
    // The time on screen is set by hand, so the tests can press the overlay's controls at once
    // without running the world.
    o->onScreenTime = 30;
    return o;
  }
};

// The first press lands beside the controls: the ad takes it, the button beneath hears nothing and
// no outcome is reported. Only the press on the close control ends the ad.
TEST_F(AdRouterTest, AFullScreenAdTakesEveryPressAndItsCloseControlClosesIt) {
  button();
  platform::AdOverlay* ad = open(false);
  EXPECT_EQ(ad->label, "Test Ad");
  EXPECT_TRUE(send(Kind::Press, {270, 480}));
  EXPECT_TRUE(send(Kind::Release, {270, 480}));
  EXPECT_EQ(clicks, 0) << "the button under the ad";
  EXPECT_FALSE(outcome);
  // The layout is asked for with the same canSkip value the overlay was opened with, so the point
  // pressed is where this overlay has its control.
  const platform::UiRect close = platform::LayoutAdOverlay(canvas, false).closeButton;
  EXPECT_TRUE(send(Kind::Press, close.center()));
  EXPECT_TRUE(send(Kind::Release, close.center()));
  ASSERT_TRUE(outcome);
  EXPECT_EQ(*outcome, platform::AdOutcome::Completed);
  EXPECT_TRUE(ad->ended());
}

TEST_F(AdRouterTest, ARewardedVideosSkipControlSkipsIt) {
  open(true);
  const platform::UiRect skip = platform::LayoutAdOverlay(canvas, true).skipButton;
  send(Kind::Press, skip.center());
  send(Kind::Release, skip.center());
  ASSERT_TRUE(outcome);
  EXPECT_EQ(*outcome, platform::AdOutcome::Skipped);
}

// Both overlays share one layout, so their close controls lie on the same point. The first click
// there must end the newer one alone and leave one visible; the second click then ends the older.
TEST_F(AdRouterTest, OnlyTheNewestOverlayAnswersAndNoneOnceTheyEnded) {
  open(false);
  platform::AdOverlay* second = open(false);
  const platform::UiRect close = platform::LayoutAdOverlay(canvas, false).closeButton;
  send(Kind::Press, close.center());
  send(Kind::Release, close.center());
  EXPECT_TRUE(second->ended());
  ASSERT_EQ(platform::VisibleAdOverlays(world).size(), 1u);
  send(Kind::Press, close.center());
  send(Kind::Release, close.center());
  // Checked before the last press, because an overlay still open would also have returned true for
  // it.
  EXPECT_TRUE(platform::VisibleAdOverlays(world).empty());
  button();
  EXPECT_TRUE(send(Kind::Press, {270, 480})) << "the button answers again";
}

// The banner has to be loaded and the world run until it shows before it can be tapped. The tap
// itself only returns true; the opened callback is looked for after two more steps.
TEST_F(AdRouterTest, ATapOnAVisibleBannerOpensTheAdvertisersPage) {
  auto banner = ads.primary.CreateBanner("banner-unit", platform::AdSize::Banner(),
                                         platform::AdPosition::Bottom);
  bool opened = false;
  banner->OnAdOpened = [&] { opened = true; };
  banner->LoadAd({});
  platform::HeadlessRunner run(world);
  ASSERT_TRUE(run.runUntil([&] { return banner->isVisible(); }, 600));
  const platform::UiRect r = platform::BannerRect(banner->size(), banner->position(), canvas);
  EXPECT_TRUE(send(Kind::Press, r.center()));
  EXPECT_TRUE(send(Kind::Release, r.center()));
  run.step(2);
  EXPECT_TRUE(opened);
  // Above the banner the world gets its presses.
  EXPECT_FALSE(send(Kind::Press, {270, 480}));
}

// Each size sets the screen before any banner is made, because the full-width banner takes its
// width in dp from it. The 320 dp banner is 320 x 1.5 = 480 canvas units wide at every size.
TEST_F(AdRouterTest, ABannerIsAsWideAsItSaysAtEveryWindowSizeOrNotShown) {
  platform::HeadlessRunner run(world);
  struct Size {
    int width, height;
  };
  for (Size size :
       {Size{540, 960}, {960, 540}, {1280, 720}, {720, 1280}, {200, 200}, {4000, 300}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    // As the window sets its screen.
    world.screen().width = size.width;
    world.screen().height = size.height;
    world.screen().dpi = platform::Screen::PhoneDpi(size.width, size.height);
    const auto at = platform::CanvasScale::forScreen(size.width, size.height);
    auto full = ads.primary.CreateBanner("full", {ads.primary.screenWidthDp(), 0, true},
                                         platform::AdPosition::Top);
    auto standard = ads.primary.CreateBanner("standard", platform::AdSize::Banner(),
                                             platform::AdPosition::Bottom);
    full->LoadAd({});
    standard->LoadAd({});
    ASSERT_TRUE(run.runUntil([&] { return full->isVisible() && standard->isVisible(); }, 600));
    EXPECT_EQ(ads.primary.visibleBanners().size(), 2u);
    // On screen, in window pixels: the full-width one spans the window, the
    // standard one is as wide as its 320 dp say on a 360 dp phone.
    const float fullWidth = platform::BannerRect(full->size(), full->position(), at).size().x;
    EXPECT_NEAR(fullWidth * at.scale, size.width, 1.5f);
    // (the screen's width in whole dp: within one of its pixels)
    EXPECT_NEAR(fullWidth, full->size().width * platform::kAdPixelsPerDp,
                platform::kAdPixelsPerDp / 2);
    const float standardWidth =
        platform::BannerRect(standard->size(), standard->position(), at).size().x;
    EXPECT_NEAR(standardWidth, 320 * platform::kAdPixelsPerDp, 0.01f);
    // Both banners go before the next size, or the count of two visible ones would fail there.
    full->Destroy();
    standard->Destroy();
  }
  // A full-width banner of a landscape window no longer fits once the
  // window stands upright: it is not shown, and nothing is under it to press.
  world.screen() = platform::Screen{};
  world.screen().width = 960;
  world.screen().height = 540;
  world.screen().dpi = platform::Screen::PhoneDpi(960, 540);
  // Made while the window is 960 x 540: scale 0.5625, a canvas about 1707 wide, some 1138 dp. The
  // upright canvas below is only 540 wide.
  auto wide = ads.primary.CreateBanner("full", {ads.primary.screenWidthDp(), 0, true},
                                       platform::AdPosition::Top);
  wide->LoadAd({});
  ASSERT_TRUE(run.runUntil([&] { return wide->isVisible(); }, 600));
  world.screen() = platform::Screen{};
  // isVisible is the banner's own state and does not look at the window; visibleBanners and the
  // press targets also leave out a banner that does not fit.
  EXPECT_TRUE(wide->isVisible()) << "loaded and not hidden by the game";
  EXPECT_TRUE(ads.primary.visibleBanners().empty());
  EXPECT_TRUE(platform::CollectAdTargets(world, canvas).empty());
}

// One dp is 1.5 canvas units, 540 / 360. The 320 x 50 banner becomes 480 x 75, centred at x
// 30..510; the 300 x 250 rectangle becomes 450 x 375 round (270, 480). A 1000 dp banner would be
// 1500 wide and is cut to the canvas's 540.
TEST(BannerRect, SizesInDpOnAPhoneWideCanvas) {
  const auto canvas = platform::CanvasScale::forScreen(540, 960);
  using platform::AdPosition;
  using platform::AdSize;
  EXPECT_EQ(platform::BannerRect(AdSize::Banner(), AdPosition::Bottom, canvas),
            (platform::UiRect{{30, 0}, {510, 75}}));
  EXPECT_EQ(platform::BannerRect(AdSize::Banner(), AdPosition::Top, canvas),
            (platform::UiRect{{30, 885}, {510, 960}}));
  EXPECT_EQ(platform::BannerRect(AdSize::MediumRectangle(), AdPosition::Center, canvas),
            (platform::UiRect{{45, 292.5f}, {495, 667.5f}}));
  // Never wider than the canvas.
  EXPECT_EQ(platform::BannerRect(AdSize::Custom(1000, 50), AdPosition::BottomLeft, canvas).size().x,
            540);
}

}  // namespace
