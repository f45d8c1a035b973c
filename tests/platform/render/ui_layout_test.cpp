// Interface layout: the reference canvas, rectangles from anchors, pivots
// and sizes, scales and groups through the tree, the safe-area strip, and
// which widget a pointer hits.
#include "platform/render/ui_layout.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/render/ui_pass.h"
#include "platform/world.h"

using platform::CanvasScale;
using platform::RectTransform;
using platform::UiLayout;
using platform::UiRect;
using platform::Vec2;

namespace {

// The scale is the smaller of width / 540 and height / 960, so the whole reference canvas fits,
// and the axis with room to spare gets a canvas longer than its reference. A 1080 x 1080 screen
// gives min(2, 1.125) = 1.125 and a canvas 1080 / 1.125 = 960 a side; 540 x 1200 keeps scale 1 and
// grows to 1200 high.
TEST(CanvasScale, FitsTheReferenceResolutionAndGivesTheLongerSideTheRoom) {
  struct Case {
    int w, h;
    float scale;
    Vec2 size;
  } cases[] = {
      {540, 960, 1, {540, 960}},   {1080, 1920, 2, {540, 960}},  {1080, 1080, 1.125f, {960, 960}},
      {540, 1200, 1, {540, 1200}}, {270, 480, 0.5f, {540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    CanvasScale s = CanvasScale::forScreen(c.w, c.h);
    EXPECT_FLOAT_EQ(s.scale, c.scale);
    EXPECT_NEAR(s.size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(s.size.y, c.size.y, 1e-3f);
    // The screen's right edge has to come out as the canvas's right edge, which ties toCanvas to
    // the same scale that gave the size.
    EXPECT_NEAR(s.toCanvas({static_cast<float>(c.w), 0}).x, s.size.x, 1e-3f);
  }
}

// Anchors pick a box inside the parent as fractions of it, the size is added to that box, and the
// pivot is the point of the result that the offset places, y upwards. For the top-left corner the
// anchor lands on (100, 1000), the offset moves it to (110, 990), and pivot (0, 1) hangs the 80 x
// 40 rectangle right and down from there. In the last case the width 0 - 10 becomes 0 at x = 300,
// while the height of 20 stands.
TEST(LayoutRect, PlacesByAnchorsPivotOffsetAndSize) {
  const UiRect parent{{100, 200}, {500, 1000}};  // 400 x 800
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect expected;
  } cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {{250, 575}, {350, 625}}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, parent},
      {"inset by 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {{120, 220}, {480, 980}}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {80, 40}, {{110, 950}, {190, 990}}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 60}, {{100, 230}, {500, 290}}},
      {"negative size clamps",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {-10, 20},
       {{300, 590}, {300, 610}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform rt;
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.size;
    UiRect r = platform::LayoutRect(rt, parent);
    EXPECT_NEAR(r.min.x, c.expected.min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, c.expected.min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, c.expected.max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, c.expected.max.y, 1e-3f);
  }
}

// The strip comes off one end of the height only: Bottom raises min.y, Top lowers max.y, and None
// ignores the 100 it is given. With a height of 0 the strip falls back to a share of the last
// argument, 0.078125 x 960 = 75.
TEST(SafeAreaRect, LeavesTheBannerStripFree) {
  using Mode = platform::SafeAreaLayout::Mode;
  const UiRect whole{{0, 0}, {540, 960}};
  EXPECT_EQ(platform::SafeAreaRect(Mode::None, 100, whole, 960), whole);
  EXPECT_EQ(platform::SafeAreaRect(Mode::AdSpace_Bottom, 100, whole, 960),
            (UiRect{{0, 100}, {540, 960}}));
  EXPECT_EQ(platform::SafeAreaRect(Mode::AdSpace_Top, 100, whole, 960),
            (UiRect{{0, 0}, {540, 860}}));
  // Without a height of its own: a 50 dp banner's strip, 0.078125 of the screen.
  EXPECT_EQ(platform::SafeAreaRect(Mode::AdSpace_Bottom, 0, whole, 960),
            (UiRect{{0, 75}, {540, 960}}));
}

// Builds small widget trees on a 540 x 960 canvas, whose scale is 1 and whose middle is (270,
// 480); the expected rectangles below are worked out from that point. The helpers leave the pivot
// at its default, and those numbers count on it being the widget's middle.
struct UiTreeTest : ::testing::Test {
  platform::World world;
  CanvasScale canvas = CanvasScale::forScreen(540, 960);

  platform::GameObject* widget(const char* name, platform::GameObject* parent, Vec2 anchorMin,
                               Vec2 anchorMax, Vec2 position, Vec2 size) {
    auto scope = world.construction();
    auto* o = world.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return o;
  }
  platform::GameObject* centred(const char* name, platform::GameObject* parent, Vec2 position,
                                Vec2 size) {
    return widget(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  }
  // The reference points into the layout's own nodes, so with a layout built inside the call it
  // has to be read or copied within the same statement.
  const platform::UiNode& node(const UiLayout& l, const platform::GameObject* o) {
    int i = l.indexOf(o);
    EXPECT_GE(i, 0);
    return l.nodes()[static_cast<size_t>(i)];
  }
};

// The canvas object has no RectTransform, so it gets no node of its own and its children are laid
// out against the whole screen: three objects, two nodes. The panel's centre is (270, 480 + 100),
// and the label, stretched over it with a size of -20, is inset by 10 on each side.
TEST_F(UiTreeTest, ChildrenSitInTheirParentAndCanvasRootsPassTheScreenThrough) {
  auto* canvas = world.CreateObject("Canvas");
  auto* panel = centred("Panel", canvas, {0, 100}, {400, 300});
  auto* label = widget("Label", panel, {0, 0}, {1, 1}, {0, 0}, {-20, -20});
  // The local object named canvas hides the fixture's scale, hence the explicit this.
  UiLayout l = UiLayout::Build(world, this->canvas);
  ASSERT_EQ(l.nodes().size(), 2u);
  EXPECT_EQ(node(l, panel).rect, (UiRect{{70, 430}, {470, 730}}));
  EXPECT_EQ(node(l, label).rect, (UiRect{{80, 440}, {460, 720}}));
  EXPECT_EQ(node(l, label).parent, l.indexOf(panel));
}

// The panel's 200 x 100 doubles about its centre to 400 x 200, which gives x 70..470 and y
// 380..580.
TEST_F(UiTreeTest, AParentsScaleGrowsItsChildrenAboutItsPivot) {
  auto* panel = centred("Panel", nullptr, {0, 0}, {200, 100});
  auto* dot = centred("Dot", panel, {50, 0}, {10, 10});
  panel->transform().localScale = {2, 2, 1};
  UiLayout l = UiLayout::Build(world, canvas);
  EXPECT_EQ(node(l, panel).rect, (UiRect{{70, 380}, {470, 580}}));
  // The dot 50 px right of the centre moves to 100 px and doubles.
  EXPECT_EQ(node(l, dot).rect, (UiRect{{360, 470}, {380, 490}}));
  // The node carries the scale gathered on the way down: the dot's own transform was left alone,
  // and the 2 comes from the panel.
  EXPECT_EQ(node(l, dot).scale, (Vec2{2, 2}));
}

// The local position is added on top of the anchored placement: the centre goes from (270, 480) to
// (300, 440).
TEST_F(UiTreeTest, ALocalPositionMovesAWidgetAsAMoveTweenWould) {
  auto* w = centred("W", nullptr, {0, 0}, {100, 100});
  w->transform().localPosition = {30, -40, 0};
  UiLayout l = UiLayout::Build(world, canvas);
  EXPECT_EQ(node(l, w).rect, (UiRect{{250, 390}, {350, 490}}));
}

// Alpha multiplies down the tree, 0.5 x 0.5 = 0.25, while a switch turned off stays off for what
// lies below. The inner group leaves its own interactable flag alone, so its false can only come
// from the outer one; blocksRaycasts is turned off on the inner group and must not reach up to the
// outer.
TEST_F(UiTreeTest, GroupsMultiplyAlphaAndPassOnInteractionAndHitSwitches) {
  auto* outer = centred("Outer", nullptr, {0, 0}, {300, 300});
  auto* g = outer->AddComponent<platform::CanvasGroup>();
  g->alpha = 0.5f;
  g->interactable = false;
  auto* inner = centred("Inner", outer, {0, 0}, {100, 100});
  auto* g2 = inner->AddComponent<platform::CanvasGroup>();
  g2->alpha = 0.5f;
  g2->blocksRaycasts = false;
  UiLayout l = UiLayout::Build(world, canvas);
  EXPECT_FLOAT_EQ(node(l, outer).alpha, 0.5f);
  EXPECT_FLOAT_EQ(node(l, inner).alpha, 0.25f);
  EXPECT_FALSE(node(l, inner).groupInteractable);
  EXPECT_TRUE(node(l, outer).blocksRaycasts);
  EXPECT_FALSE(node(l, inner).blocksRaycasts);
}

// Node order is also stacking order, with later nodes on top, so an object kept across scenes
// covers the scene's own widgets even though it was created first here. HiddenChild is not
// switched off itself; its parent's state removes it.
TEST_F(UiTreeTest, InactiveBranchesAreLeftOutAndSurvivorsComeLast) {
  auto* survivor = centred("Fader", nullptr, {0, 0}, {540, 960});
  world.DontDestroyOnLoad(survivor);
  auto* hidden = centred("Hidden", nullptr, {0, 0}, {10, 10});
  centred("HiddenChild", hidden, {0, 0}, {10, 10});
  hidden->SetActive(false);
  auto* scene = centred("Scene", nullptr, {0, 0}, {10, 10});
  UiLayout l = UiLayout::Build(world, canvas);
  ASSERT_EQ(l.nodes().size(), 2u);
  EXPECT_EQ(l.nodes()[0].object, scene);
  EXPECT_EQ(l.nodes()[1].object, survivor);
}

// The button covers x 170..370 and y 430..530 with its label stretched over it, and the backdrop
// covers x 70..470. hitTest gives the top-most node that takes hits, here the label, and widgetFor
// climbs from that node through its parents to one that is a widget, or gives -1.
TEST_F(UiTreeTest, TheTopMostTargetTakesTheHitAndALabelLeadsToItsButton) {
  auto* back = centred("Back", nullptr, {0, 0}, {400, 400});
  back->AddComponent<platform::Image>();
  auto* button = centred("Button", nullptr, {0, 0}, {200, 100});
  button->AddComponent<platform::Image>();
  button->AddComponent<platform::Button>();
  auto* label = widget("Label", button, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  label->AddComponent<platform::Text>()->text = "GO";
  auto* ghost = centred("Ghost", nullptr, {150, 0}, {100, 100});
  ghost->AddComponent<platform::Image>()->raycastTarget = false;
  UiLayout l = UiLayout::Build(world, canvas);
  const Vec2 middle{270, 480};
  EXPECT_EQ(l.hitTest(middle), l.indexOf(label));
  EXPECT_EQ(l.widgetFor(l.hitTest(middle)), l.indexOf(button));
  // Beside the button: the backdrop, which is no widget.
  EXPECT_EQ(l.hitTest({270 - 150, 480}), l.indexOf(back));
  // The backdrop has an image but no control on itself or above it, so the climb ends with
  // nothing.
  EXPECT_EQ(l.widgetFor(l.hitTest({270 - 150, 480})), -1);
  // The image that takes no hits lets them through to the backdrop.
  EXPECT_EQ(l.hitTest({270 + 150, 480}), l.indexOf(back));
  // Outside each rectangle there is no hit at all, which is a different answer from hitting a node
  // without a widget.
  EXPECT_EQ(l.hitTest({10, 10}), -1);
}

// Three ways to be left out: an inactive object, a disabled image on an active object, and an
// image with no sprite name, which must not add an empty entry to the set.
TEST_F(UiTreeTest, ThePicturesShownAreThoseOfActiveEnabledImages) {
  auto* shown = centred("Shown", nullptr, {0, 0}, {100, 100});
  shown->AddComponent<platform::Image>()->sprite = "portrait";
  auto* hidden = centred("Hidden", nullptr, {0, 200}, {100, 100});
  hidden->AddComponent<platform::Image>()->sprite = "landscape";
  hidden->SetActive(false);
  auto* off = centred("Off", nullptr, {0, -200}, {100, 100});
  auto* image = off->AddComponent<platform::Image>();
  image->sprite = "still";
  image->setEnabled(false);
  centred("Plain", nullptr, {200, 0}, {100, 100})->AddComponent<platform::Image>();
  // ShownPictures has no using line above; it is found through the namespace of its UiLayout
  // argument.
  EXPECT_EQ(ShownPictures(UiLayout::Build(world, canvas)), (std::set<std::string>{"portrait"}));
  hidden->SetActive(true);
  EXPECT_EQ(ShownPictures(UiLayout::Build(world, canvas)),
            (std::set<std::string>{"landscape", "portrait"}));
}

// Both widgets lie over the tested point, so a hit on either one would show up as an index instead
// of -1.
TEST_F(UiTreeTest, DisabledImagesAndEmptyLabelsTakeNoHits) {
  auto* a = centred("A", nullptr, {0, 0}, {100, 100});
  a->AddComponent<platform::Image>()->setEnabled(false);
  auto* b = centred("B", nullptr, {0, 0}, {100, 100});
  b->AddComponent<platform::Text>();
  UiLayout l = UiLayout::Build(world, canvas);
  EXPECT_EQ(l.hitTest({270, 480}), -1);
}

// Whether a button answers is its own flag together with what the groups above and on it allow;
// whether it is a widget at all depends on the component being enabled.
TEST_F(UiTreeTest, AButtonAnswersOnlyWhenItAndItsGroupAreInteractable) {
  auto* o = centred("B", nullptr, {0, 0}, {100, 100});
  auto* b = o->AddComponent<platform::Button>();
  UiLayout l = UiLayout::Build(world, canvas);
  EXPECT_TRUE(node(l, o).isWidget());
  EXPECT_TRUE(node(l, o).widgetInteractable());
  b->interactable = false;
  // The layout is not built again here: the node reads the button's flag live. The group's switch
  // is gathered while building, so the group check below uses a new layout.
  EXPECT_FALSE(node(l, o).widgetInteractable());
  b->interactable = true;
  o->AddComponent<platform::CanvasGroup>()->interactable = false;
  EXPECT_FALSE(node(UiLayout::Build(world, canvas), o).widgetInteractable());
  b->setEnabled(false);
  EXPECT_FALSE(node(UiLayout::Build(world, canvas), o).isWidget());
}

// Build is handed no camera, so it has to find the tagged one in the world. The tag's rectangle is
// centred on the screen point of its world position, which includes the car's, plus its anchored
// offset.
TEST_F(UiTreeTest, AWorldAnchoredLabelFollowsItsPointOnScreenAndHidesBehindTheCamera) {
  auto* cam = world.CreateObject("Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<platform::Camera>();
  cam->transform().localPosition = {0, 0, -10};
  // A car 10 m ahead of the camera, its label 2 m over it, offset 30 px up.
  auto* car = world.CreateObject("Car");
  auto* tag = world.CreateObject("Tag", car);
  tag->transform().localPosition = {0, 2, 0};
  tag->AddComponent<platform::WorldAnchor>();
  auto* rt = tag->AddComponent<RectTransform>();
  rt->anchoredPosition = {0, 30};
  rt->sizeDelta = {80, 40};
  auto* label = centred("Label", tag, {0, 0}, {60, 20});
  // World points are projected to screen pixels and compared directly with canvas units, which
  // works because this canvas has scale 1; the 30 is the anchored offset set above.
  auto near = [](Vec2 a, platform::Vec3 b) {
    return glm::distance(a, Vec2(b.x, b.y + 30)) < 0.01f;
  };
  UiLayout l = UiLayout::Build(world, canvas);
  EXPECT_TRUE(near(node(l, tag).rect.center(), camera->WorldToScreenPoint({0, 2, 0})));
  EXPECT_EQ(node(l, label).rect.center(), node(l, tag).rect.center());
  car->transform().localPosition = {3, 0, 0};
  EXPECT_TRUE(near(node(UiLayout::Build(world, canvas), tag).rect.center(),
                   camera->WorldToScreenPoint({3, 2, 0})));
  // At z = -20 the car is behind the camera at z = -10. The child label is the one looked up,
  // which shows that the whole branch goes and not just the anchored object.
  car->transform().localPosition = {0, 0, -20};
  EXPECT_EQ(UiLayout::Build(world, canvas).indexOf(label), -1);
  // The car goes back in front first, so only the disabled camera can explain the missing tag.
  car->transform().localPosition = {0, 0, 0};
  camera->setEnabled(false);
  EXPECT_EQ(UiLayout::Build(world, canvas).indexOf(tag), -1);
}

// The clamp moves the rectangle and keeps its size: a point far to the left gives x 0..120 for the
// 120 wide tag, one far to the right gives 420..540.
TEST_F(UiTreeTest, AWorldAnchoredLabelKeptOnScreenMovesInFromTheEdgeWithWhatItHolds) {
  auto* cam = world.CreateObject("Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<platform::Camera>();
  cam->transform().localPosition = {0, 0, -10};
  auto* tag = world.CreateObject("Tag");
  auto* anchor = tag->AddComponent<platform::WorldAnchor>();
  anchor->keepOnScreen = true;
  auto* rt = tag->AddComponent<RectTransform>();
  rt->sizeDelta = {120, 40};
  auto* label = centred("Label", tag, {0, 0}, {60, 20});
  const Vec2 screen = canvas.size;
  // Where its point is on the screen, the label centred on it.
  const UiRect inside = node(UiLayout::Build(world, canvas), tag).rect;
  const platform::Vec3 seen = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_LT(glm::distance(inside.center(), Vec2(seen.x, seen.y)), 0.01f);
  // Its point near the edges, or past them: the label lies along the edge.
  const struct {
    platform::Vec3 at;
    // A -1 marks an axis the case does not check; the loop below skips negative values.
    Vec2 min, max;
  } edges[] = {{{-30, 0, 0}, {0, -1}, {120, -1}},
               {{30, 0, 0}, {screen.x - 120, -1}, {screen.x, -1}},
               {{0, 40, 0}, {-1, screen.y - 40}, {-1, screen.y}},
               {{0, -40, 0}, {-1, 0}, {-1, 40}}};
  for (const auto& e : edges) {
    tag->transform().localPosition = e.at;
    const UiLayout l = UiLayout::Build(world, canvas);
    const UiRect r = node(l, tag).rect;
    for (int axis = 0; axis < 2; ++axis) {
      if (e.min[axis] >= 0) {
        EXPECT_NEAR(r.min[axis], e.min[axis], 0.01f) << axis;
      }
      if (e.max[axis] >= 0) {
        EXPECT_NEAR(r.max[axis], e.max[axis], 0.01f) << axis;
      }
    }
    EXPECT_EQ(node(l, label).rect.center(), r.center()) << "what it holds moves with it";
  }
  // Without the flag it is cut by the edge.
  anchor->keepOnScreen = false;
  // The same point as the first edge case, so the flag alone makes the difference.
  tag->transform().localPosition = {-30, 0, 0};
  EXPECT_LT(node(UiLayout::Build(world, canvas), tag).rect.min.x, 0);
}

}  // namespace
