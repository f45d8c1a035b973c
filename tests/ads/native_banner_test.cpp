// Panel banners and the safe-area manager.
#include "ads/native_banner.h"

#include <gtest/gtest.h>

#include "ads/ad_objects.h"
#include "ads/ad_safe_area_manager.h"
#include "ads/ads_remote_config_manager.h"
#include "ads/my_ads_manager.h"
#include "ads_fixture.h"

using namespace platform;
using ads_testing::AdsFixture;
using ads_testing::kLatency;

namespace {

// The constructor creates the ad objects and runs one frame, so a test body starts with the
// managers it reads through Instance() already there. The helpers then drive a banner purely by
// switching its panel on and off.
class NativeBannerTest : public AdsFixture {
 protected:
  NativeBannerTest() {
    CreateAdObjects(w());
    run->step();
  }
  // A hidden panel with its banner component, as a scene would hold it.
  NativeBanner& panel(BannerTypeNative type = BannerTypeNative::Adaptive) {
    // The scope stays open until the return, so the object is already inactive and its type
    // already set when construction ends. Without that the component could wake on a showing panel
    // and request a banner of the wrong type.
    auto scope = w().construction();
    GameObject* object = w().CreateObject("FailNativeBanner");
    object->SetActive(false);
    object->AddComponent<RectTransform>();
    auto* banner = object->AddComponent<NativeBanner>();
    banner->_BannerType = type;
    return *banner;
  }
  void Show(NativeBanner& banner) { banner.gameObject().SetActive(true); }
  void hide(NativeBanner& banner) { banner.gameObject().SetActive(false); }
  // Steps just past the simulated latency; the extra 0.05 s keeps the answer from falling on the
  // boundary. Tests that look only at the request itself skip this call.
  void loaded() { run->stepSeconds(kLatency + 0.05); }
};

TEST_F(NativeBannerTest, WithHideAllAdsShowingThePanelRequestsNothing) {
  // Must be set before Show, because the banner is requested at the moment the panel becomes
  // active.
  AdsRemoteConfigManager::Instance(*world)->HideAllAds = true;
  NativeBanner& banner = panel();
  Show(banner);
  loaded();
  EXPECT_FALSE(banner.bannerView);
  EXPECT_TRUE(networks->primary.liveBanners().empty());
  // An empty view alone could also mean a load that failed, so the load count proves that no
  // request was sent.
  EXPECT_EQ(sim().loadCount(units().test.banner), 0);
}

TEST_F(NativeBannerTest, EachShowingLoadsAFreshBannerAndHidingDestroysIt) {
  NativeBanner& banner = panel();
  Show(banner);
  EXPECT_TRUE(banner._rect);
  loaded();
  // Keeps its own handle to the first view, since hiding empties banner.bannerView and
  // isDestroyed() could not be asked through it afterwards.
  auto first = banner.bannerView;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isVisible());

  hide(banner);
  EXPECT_TRUE(first->isDestroyed());
  EXPECT_FALSE(banner.bannerView);
  EXPECT_TRUE(networks->primary.visibleBanners().empty());

  Show(banner);
  loaded();
  ASSERT_TRUE(banner.bannerView);
  EXPECT_NE(banner.bannerView, first);
  EXPECT_TRUE(banner.bannerView->isVisible());
  // The load count adds up over both showings, while the live count drops when a view is
  // destroyed: two loads, one banner left.
  EXPECT_EQ(sim().loadCount(units().test.banner), 2);
  EXPECT_EQ(networks->primary.liveBanners().size(), 1u);
}

struct SizeCase {
  BannerTypeNative type;
  AdSize size;
};

class NativeBannerSizes : public NativeBannerTest,
                          public ::testing::WithParamInterface<SizeCase> {};

// There is no wait for the load here: size and position are fixed when the view is created, so
// they can be read straight after Show.
TEST_P(NativeBannerSizes, TheTypeGivesTheSizeAtTheCentreByDefault) {
  NativeBanner& banner = panel(GetParam().type);
  Show(banner);
  ASSERT_TRUE(banner.bannerView);
  EXPECT_EQ(banner.bannerView->size(), GetParam().size);
  EXPECT_EQ(banner.bannerView->position(), AdPosition::Center);
}

// The name function calls every type other than Banner "Adaptive". A third type needs a name of
// its own, because GoogleTest requires parameter names to be unique within a suite.
INSTANTIATE_TEST_SUITE_P(Types, NativeBannerSizes,
                         ::testing::Values(SizeCase{BannerTypeNative::Adaptive, {288, 220, false}},
                                           SizeCase{BannerTypeNative::Banner, {320, 50, false}}),
                         [](const auto& info) {
                           return info.param.type == BannerTypeNative::Banner ? "Banner"
                                                                              : "Adaptive";
                         });

TEST_F(NativeBannerTest, LiveAdsUseTheConfiguredUnitTestAdsThePublishedTestUnit) {
  NativeBanner& banner = panel();
  Show(banner);
  // The configured live units are filled in when the panel wakes.
  EXPECT_EQ(banner.AndroidID, units().live.nativeBannerAndroid);
  EXPECT_EQ(banner.IosID, units().live.nativeBannerIos);
  // The live ids are filled in by now, yet the request still goes to the test unit: the ad type
  // decides, not whether an id is present.
  EXPECT_EQ(banner.bannerView->unitId(), units().test.banner);
  EXPECT_TRUE(banner.bannerView->isTestAd());
  hide(banner);
  // Changed while the panel is hidden, because the type is read when a banner is requested; the
  // view already created would keep its unit.
  MyAdsManager::instance(*world)->adType = AdType::LiveAds;
  Show(banner);
  EXPECT_EQ(banner.bannerView->unitId(), units().live.nativeBannerAndroid);
  EXPECT_FALSE(banner.bannerView->isTestAd());
}

// Calls RequestBanner on a panel that is still showing, so no hide has cleaned up first. The
// method itself has to destroy the old view, or two banners would be live.
TEST_F(NativeBannerTest, RequestingAgainReleasesTheHeldBanner) {
  NativeBanner& banner = panel();
  Show(banner);
  auto first = banner.bannerView;
  banner.RequestBanner();
  EXPECT_TRUE(first->isDestroyed());
  EXPECT_EQ(networks->primary.liveBanners().size(), 1u);
}

// ---------------------------------------------------------------- safe area

TEST_F(NativeBannerTest, TheSafeAreaManagerSelectsTheBottomAdSpaceOnce) {
  ASSERT_NE(AdSafeAreaManager::Instance(*world), nullptr);
  EXPECT_EQ(SafeAreaLayout::Sim(*world), SafeAreaLayout::Mode::AdSpace_Bottom);
  AdSafeAreaManager& manager = *AdSafeAreaManager::Instance(*world);
  EXPECT_EQ(manager.Sims, (std::vector<SafeAreaLayout::Mode>{SafeAreaLayout::Mode::None,
                                                             SafeAreaLayout::Mode::AdSpace_Bottom,
                                                             SafeAreaLayout::Mode::AdSpace_Top}));
  // Index 1 in Sims is AdSpace_Bottom, so the index agrees with the mode selected above.
  EXPECT_EQ(manager.SimIdx, 1);

  // A layout on the 540 x 960 screen keeps the bottom 0.078125 free.
  auto* layout = w().CreateObject("panel")->AddComponent<SafeAreaLayout>();
  // The area is in fractions of the screen: y is where it starts from the bottom, z its width and
  // w its height. Here 0.078125 x 960 is a strip of 75 pixels, and 1 - 0.078125 leaves 0.921875.
  const Vec4 area = layout->fittedArea(w().screen());
  EXPECT_FLOAT_EQ(area.y, 0.078125f);
  EXPECT_FLOAT_EQ(area.w, 0.921875f);
  EXPECT_FLOAT_EQ(area.z, 1.0f);
  // On a wide screen the strip is 0.1389 of the height.
  Screen wide;
  wide.width = 1280;
  wide.height = 720;
  // The safe area covers the whole screen, so what is cut off comes from the ad strip alone:
  // 0.1389 x 720 is about 100 pixels.
  wide.safeArea = {0, 0, 1280, 720};
  EXPECT_FLOAT_EQ(layout->fittedArea(wide).y, 0.1389f);
}

TEST_F(NativeBannerTest, ADuplicateSafeAreaManagerAppliesTheModeAndGoes) {
  AdSafeAreaManager* first = AdSafeAreaManager::Instance(*world);
  // Clears the mode the first manager chose, so finding AdSpace_Bottom again below can only be the
  // second manager's doing.
  SafeAreaLayout::SetSim(*world, SafeAreaLayout::Mode::None);
  GameObject* marker = w().CreateObject("AdSpace");
  marker->SetActive(false);
  {
    auto scope = w().construction();
    auto* second = w().CreateObject("AdSafeAreaManager")->AddComponent<AdSafeAreaManager>();
    // Assigned inside the scope, so the marker is known by the time the component wakes and
    // switches it on.
    second->adSpaceUI = marker;
  }
  EXPECT_EQ(SafeAreaLayout::Sim(*world), SafeAreaLayout::Mode::AdSpace_Bottom);
  EXPECT_TRUE(marker->activeSelf());
  // The mode and marker change at once, but the duplicate is counted only after a frame, when its
  // removal has taken effect.
  run->step();
  EXPECT_EQ(AdSafeAreaManager::Instance(*world), first);
  EXPECT_EQ(w().FindObjectsOfType<AdSafeAreaManager>().size(), 1u);
}

// Uses a bare World with no manager, so the layout starts at None with the full height. Its own
// mode then applies, and the strip comes off the top: y stays 0 and only the height shrinks.
TEST(SafeAreaLayoutModes, TopAdSpaceAndTheLayoutsOwnMode) {
  World world;
  auto* layout = world.CreateObject("panel")->AddComponent<SafeAreaLayout>();
  EXPECT_EQ(layout->effectiveMode(), SafeAreaLayout::Mode::None);
  EXPECT_FLOAT_EQ(layout->fittedArea(world.screen()).w, 1.0f);
  layout->mode = SafeAreaLayout::Mode::AdSpace_Top;
  const Vec4 area = layout->fittedArea(world.screen());
  EXPECT_FLOAT_EQ(area.y, 0.0f);
  EXPECT_FLOAT_EQ(area.w, 0.921875f);
}

}  // namespace
