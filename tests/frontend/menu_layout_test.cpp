// The main menu as laid out on screen, portrait and landscape: the home
// screen's widgets cover none of each other, stay on screen and clear of
// the bottom banner and of the adaptive banner the ads layer shows at the
// top; every panel's card does too.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/top_banner.h"
#include "frontend/scene_names.h"
#include "menu_fixture.h"
#include "platform/render/ad_views.h"
#include "platform/render/ui_layout.h"
#include "support/ui_rects.h"

namespace {

using platform::UiLayout;
using platform::UiNode;
using platform::UiRect;
using testing_support::Describe;
using testing_support::Inside;
using testing_support::Overlaps;

struct Size {
  int width, height;
};
const Size kSizes[] = {{540, 960}, {720, 960}, {1080, 1080}, {1280, 960}, {1280, 720}, {960, 540}};

class MenuLayout : public front_testing::MenuFixture {
 protected:
  // The nodes of the children of `parent`.
  static std::vector<const UiNode*> childrenOf(const UiLayout& layout,
                                               const platform::GameObject* parent) {
    std::vector<const UiNode*> out;
    const int p = layout.indexOf(parent);
    for (const UiNode& n : layout.nodes())
      if (n.parent == p) out.push_back(&n);
    return out;
  }
  // The adaptive banner showing at the top (the ads layer asks for it at
  // start-up), as wide as the screen.
  static UiRect topBanner(platform::World& world, const platform::CanvasScale& canvas) {
    const int dp = TopBannerHeightDp(world);
    EXPECT_GT(dp, 0) << "no banner at the top";
    return platform::BannerRect(platform::AdSize::Custom(360, dp), platform::AdPosition::Top,
                                canvas);
  }
  // The screen is `s`, laid out as a window of that size lays it out (a frame).
  static void resize(front_testing::Launch& l, const Size& s) {
    l.world.screen().width = s.width;
    l.world.screen().height = s.height;
    l.run.step();
  }
  // The widgets of `parent`; those of a column holder ("Showcase",
  // "Buttons") stand for it.
  static std::vector<const UiNode*> widgetsOf(const UiLayout& layout,
                                              const platform::GameObject* parent) {
    std::vector<const UiNode*> out;
    for (const UiNode* n : childrenOf(layout, parent)) {
      if (n->object->name != "Showcase" && n->object->name != "Buttons") {
        out.push_back(n);
        continue;
      }
      for (const UiNode* c : childrenOf(layout, n->object)) out.push_back(c);
    }
    return out;
  }
  void check(front_testing::Launch& l, const platform::GameObject* parent, bool mayOverlap) {
    platform::World& world = l.world;
    for (const Size& s : kSizes) {
      SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
      resize(l, s);
      const UiLayout layout =
          UiLayout::Build(world, platform::CanvasScale::forScreen(s.width, s.height));
      const UiRect screen{{0, 0}, layout.canvas().size};
      const UiRect banner =
          platform::BannerRect({320, 50, false}, platform::AdPosition::Bottom, layout.canvas());
      const UiRect top = topBanner(world, layout.canvas());
      const auto nodes = widgetsOf(layout, parent);
      ASSERT_FALSE(nodes.empty()) << parent->name;
      for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_TRUE(Inside(nodes[i]->rect, screen)) << Describe(*nodes[i]);
        EXPECT_FALSE(Overlaps(nodes[i]->rect, banner)) << Describe(*nodes[i]);
        EXPECT_FALSE(Overlaps(nodes[i]->rect, top))
            << Describe(*nodes[i]) << " under the top banner";
        for (size_t j = i + 1; j < nodes.size() && !mayOverlap; ++j)
          EXPECT_FALSE(Overlaps(nodes[i]->rect, nodes[j]->rect))
              << Describe(*nodes[i]) << " and " << Describe(*nodes[j]);
      }
    }
  }
};

TEST_F(MenuLayout, TheHomeScreenFitsEveryWindowAboveTheBanner) {
  auto l = openMenu();
  l->run.stepSeconds(1);
  platform::GameObject* home = l->world.Find("Home");
  ASSERT_NE(home, nullptr);
  check(*l, home, false);
}

TEST_F(MenuLayout, AWideWindowShowsTheHomeScreenInTwoColumnsAcrossItsWidth) {
  auto l = openMenu();
  l->run.stepSeconds(1);
  platform::GameObject* home = l->world.Find("Home");
  for (const Size& s : kSizes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    resize(*l, s);
    const UiLayout layout =
        UiLayout::Build(l->world, platform::CanvasScale::forScreen(s.width, s.height));
    const float width = layout.canvas().size.x;
    UiRect used{{width, 0}, {0, 0}};
    for (const UiNode* n : widgetsOf(layout, home)) {
      used.min.x = std::min(used.min.x, n->rect.min.x);
      used.max.x = std::max(used.max.x, n->rect.max.x);
    }
    // Room for two portrait screens side by side: they are used, not one
    // column in the middle with empty sides.
    if (width >= 2 * 540) {
      EXPECT_GT(used.size().x, 0.6f * width) << "widgets span " << used.size().x;
    }
    const UiNode& play = layout.nodes()[layout.indexOf(l->world.Find("PlayButton"))];
    const UiNode& hero = layout.nodes()[layout.indexOf(l->world.Find("CurrentVehicle"))];
    if (width >= 2 * 540)
      EXPECT_LT(hero.rect.max.x, play.rect.min.x) << "the vehicle left of the buttons";
    else
      EXPECT_GT(hero.rect.min.y, play.rect.max.y) << "the vehicle above the buttons";
  }
}

TEST_F(MenuLayout, EveryPanelsCardFitsEveryWindowAboveTheBanner) {
  auto l = openMenu();
  GSF_MainMenu& m = menu(*l);
  m.OpenStorePanel(0);
  for (const char* panel : {"ChallengesPanel", "ShopPanel", "SettingsPanel", "ExitDialogue"}) {
    SCOPED_TRACE(panel);
    platform::GameObject* p = l->world.Find("Panels")->findChild(panel);
    if (!p) p = l->world.Find("SafeArea")->findChild(panel);
    ASSERT_NE(p, nullptr);
    p->SetActive(true);
    // The card and, for the shop, its close button may lie over each other.
    check(*l, p, true);
    p->SetActive(false);
  }
}

}  // namespace
