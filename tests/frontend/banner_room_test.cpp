// The consent and splash screens under the tallest full-width banner at the top, as
// laid out on screen at several window sizes: what they show stays on
// screen and clear of the banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front_fixture.h"
#include "frontend/consent_script.h"
#include "frontend/scene_names.h"
#include "platform/render/ad_views.h"
#include "platform/render/ui_layout.h"
#include "support/ui_rects.h"

namespace {

using front_testing::FrontFixture;
using front_testing::Launch;
using testing_support::Describe;
using testing_support::Inside;
using testing_support::Overlaps;

// The screens are checked by the names of their parts, so a part renamed or moved under another
// object fails the test until its path here follows.
struct Screen {
  const char* scene;
  // A path is a world-wide name up to the first slash, then a child path below that object.
  // "Card/YesButton" therefore starts at the object called Card, wherever it hangs, while "Title"
  // has no slash and is looked up whole.
  std::vector<const char*> parts;
};

class BannerRoom : public FrontFixture {};

TEST_F(BannerRoom, TheConsentAndSplashScreensKeepClearOfATopBanner) {
  const Screen screens[] = {
      {scene_names::kConsent, {"Title", "Subtitle", "ConsentDialog/Card", "Card/YesButton"}},
      {scene_names::kSplash, {"Title", "Subtitle", "BarTrack", "LoadingText"}}};
  for (const Screen& screen : screens) {
    for (auto [width, height] : {std::pair{540, 960}, {960, 540}, {720, 1280}, {1280, 720}}) {
      SCOPED_TRACE(std::string(screen.scene) + " " + std::to_string(width) + "x" +
                   std::to_string(height));
      Launch l(dir.path(), front_testing::QuickAds(), false);
      // The size and dpi are set before the scene starts, so that whatever is built at the start
      // already sees this window.
      l.world.screen().width = width;
      l.world.screen().height = height;
      l.world.screen().dpi = platform::Screen::PhoneDpi(width, height);
      l.start(screen.scene);
      platform::PrimaryAdNetwork& primary = platform::AdNetworksOf(l.world).primary;
      // As tall as an anchored banner comes (90 dp, on a tall phone).
      auto banner = primary.CreateBanner(
          "top", platform::AdSize::Custom(primary.screenWidthDp(), 90), platform::AdPosition::Top);
      banner->LoadAd({});
      // 0.6 s is past the half second after which the consent dialog opens, so its card and button
      // can be laid out by now.
      l.run.stepSeconds(0.6);
      ASSERT_TRUE(banner->isVisible());
      const auto canvas = platform::CanvasScale::forScreen(width, height);
      const platform::UiLayout layout = platform::UiLayout::Build(l.world, canvas);
      // The banner and the parts are measured on the same canvas scale, which is what makes their
      // rectangles comparable.
      const platform::UiRect top = platform::BannerRect(banner->size(), banner->position(), canvas);
      const platform::UiRect all{{0, 0}, canvas.size};
      for (const char* part : screen.parts) {
        const std::string path = part;
        const auto slash = path.find('/');
        platform::GameObject* parent = l.world.Find(path.substr(0, slash));
        platform::GameObject* o =
            slash == std::string::npos ? parent : parent->findChild(path.substr(slash + 1));
        ASSERT_NE(o, nullptr) << part;
        const int i = layout.indexOf(o);
        // A negative index means the layout has no node for the part. The check has to end the
        // test here, since the cast below would turn -1 into a huge index.
        ASSERT_GE(i, 0) << part << " is not on screen";
        const platform::UiNode& node = layout.nodes()[static_cast<size_t>(i)];
        EXPECT_FALSE(Overlaps(node.rect, top)) << Describe(node) << " under the banner";
        EXPECT_TRUE(Inside(node.rect, all)) << Describe(node);
      }
    }
  }
}

}  // namespace
