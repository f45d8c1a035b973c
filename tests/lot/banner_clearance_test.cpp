// The lot's top bar and tutorial hint make room for a banner at the top of
// the screen, and take their place back when it goes.
#include "ads/banner_clearance.h"

#include <gtest/gtest.h>

#include "lot/game_controller.h"
#include "lot_fixture.h"
#include "platform/ads_sim/primary_ad_network.h"
#include "platform/ui.h"

namespace {

using lot_testing::Ads;
using lot_testing::LotScene;

float topOf(const platform::GameObject& widget) {
  return widget.GetComponent<platform::RectTransform>()->anchoredPosition.y;
}

float barTop(LotScene& s) {
  return topOf(*s.world.Find("TopBar"));
}

// The hint is hidden unless the tutorial runs, so it is reached through the controller.
float hintTop(LotScene& s) {
  return topOf(*s.gc().TutorialPanel);
}

void hideAll(platform::AdNetworks& networks) {
  for (const auto& banner : networks.primary.visibleBanners()) banner->Hide();
}

TEST(LotHud, TheTopBarAndHintMoveBelowATopBannerAndBackWhenItGoes) {
  LotScene s({lot_testing::TestLot()}, Ads::Fill);
  s.open();
  hideAll(*s.networks);
  s.run.step();
  const float barRest = barTop(s);
  const float hintRest = hintTop(s);

  auto banner = s.networks->primary.CreateBanner("top-test", platform::AdSize::Custom(360, 60),
                                                 platform::AdPosition::Top);
  banner->LoadAd({});
  ASSERT_TRUE(s.runFor(3, [&] { return banner->isVisible(); }));
  s.run.step();
  const float shift = 60 * BannerClearance::kPixelsPerDp;
  EXPECT_FLOAT_EQ(barTop(s), barRest - shift);
  EXPECT_FLOAT_EQ(hintTop(s), hintRest - shift);

  // A bottom banner leaves the top alone.
  banner->Hide();
  auto bottom = s.networks->primary.CreateBanner("bottom-test", platform::AdSize::Banner(),
                                                 platform::AdPosition::Bottom);
  bottom->LoadAd({});
  ASSERT_TRUE(s.runFor(3, [&] { return bottom->isVisible(); }));
  s.run.step();
  EXPECT_FLOAT_EQ(barTop(s), barRest);
  EXPECT_FLOAT_EQ(hintTop(s), hintRest);
}

TEST(LotHud, WithoutAdNetworksTheTopBarStaysAtTheTop) {
  LotScene s;
  s.open();
  s.run.step();
  EXPECT_FLOAT_EQ(barTop(s), -50);
}

}  // namespace
