// Interstitials after completed parkings: the pacing, the panel that stops
// time, its closing, and the recovery when the ad never closes; and time
// that stands still under any full-screen ad.
#include <gtest/gtest.h>

#include "ads/my_ads_manager.h"
#include "lot/car_handler.h"
#include "lot/game_controller.h"
#include "lot/start_point.h"
#include "lot_fixture.h"
#include "platform/ads_sim/ad_simulation.h"

namespace {

using lot_testing::Ads;
using lot_testing::LotScene;

// The controller's count after `parkings` completed parkings, and whether
// the panel came up at the last one.
struct Pacing {
  int count;
  bool panel;
};

Pacing park(LotScene& s, int parkings) {
  bool panel = false;
  for (int i = 0; i < parkings; ++i) {
    s.gc().showAds();
    panel = s.gc().adLoadPanel->activeSelf();
  }
  return {s.gc().showAdsCount, panel};
}

TEST(LotInterstitials, TheFifthParkingShowsThePanelWhenAnInterstitialIsLoaded) {
  LotScene s({lot_testing::TestLot()}, Ads::Fill);
  s.open();
  ASSERT_TRUE(MyAdsManager::instance(s.world)->IsInterstitialLoaded());
  Pacing four = park(s, 4);
  EXPECT_EQ(four.count, 4);
  EXPECT_FALSE(four.panel);
  Pacing fifth = park(s, 1);
  EXPECT_TRUE(fifth.panel);
  EXPECT_EQ(fifth.count, 0) << "the count restarts once the panel shows";
  EXPECT_EQ(s.world.time().timeScale, 0);
  EXPECT_FLOAT_EQ(s.gc().adfiller->fillAmount, 1);
  // One second of real time later the interstitial is on screen; closing it
  // restores the game.
  ASSERT_TRUE(s.runFor(1.5, [&] { return s.networks->simulation->currentOverlay() != nullptr; }));
  ASSERT_TRUE(s.runFor(3, [&] { return !s.gc().adLoadPanel->activeSelf(); }));
  EXPECT_EQ(s.world.time().timeScale, 1);
  EXPECT_EQ(MyAdsManager::instance(s.world)->onInterstitialAdCloseEvent.size(), 0u);
}

TEST(LotInterstitials, WithNoneLoadedEveryLaterParkingTriesAgain) {
  LotScene s({lot_testing::TestLot()}, Ads::NoFill);
  s.open();
  ASSERT_FALSE(MyAdsManager::instance(s.world)->IsInterstitialLoaded());
  for (int parking = 1; parking <= 7; ++parking) {
    Pacing p = park(s, 1);
    EXPECT_EQ(p.count, parking);
    EXPECT_FALSE(p.panel);
  }
}

TEST(LotInterstitials, AnInterstitialThatNeverShowsIsGivenUpAfterTheTimeOut) {
  LotScene s({lot_testing::TestLot()}, Ads::Fill);
  s.open();
  const std::string unit = MyAdsManager::instance(s.world)->admobInterstitalId;
  s.networks->simulation->failNextShows(unit, 1);
  park(s, 5);
  ASSERT_TRUE(s.gc().adLoadPanel->activeSelf());
  // Time stands still meanwhile: no car moves, no game-time wait ends.
  const double gameTime = s.world.time().time;
  s.run.stepSeconds(1 + GameController::kInterstitialTimeout - 0.5);
  EXPECT_TRUE(s.gc().adLoadPanel->activeSelf());
  EXPECT_EQ(s.world.time().time, gameTime);
  s.run.stepSeconds(1);
  EXPECT_FALSE(s.gc().adLoadPanel->activeSelf());
  EXPECT_EQ(s.world.time().timeScale, 1);
  EXPECT_TRUE(s.log.contains(platform::LogLevel::Warning, "interstitial did not close"));
}

TEST(LotInterstitials, UnderAnAppOpenAdNoPatienceDrainsAndNoCarArrives) {
  LotScene s({lot_testing::TestLot()}, Ads::Fill);
  s.open();
  MyAdsManager& ads = *MyAdsManager::instance(s.world);
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  ASSERT_TRUE(s.runFor(10, [&] { return car->Fillertimer->activeSelf(); }));
  ASSERT_TRUE(s.runFor(5, [&] { return ads.IsOpenAppAdAvailable(); }));
  s.run.stepSeconds(0.5);
  auto carsOnStands = [&] {
    int n = 0;
    for (size_t i = 0; i < 3; ++i) n += s.stand(i).CurrentCar ? 1 : 0;
    return n;
  };
  const float patience = car->FillerImage->fillAmount;
  const int cars = carsOnStands();
  // An ad the player takes a while to close.
  platform::AdUnitBehaviour slow = s.networks->simulation->behaviourOf(ads.admobOpenAppAdsId);
  slow.onScreenTime = 5;
  s.networks->simulation->setBehaviour(ads.admobOpenAppAdsId, slow);
  ads.ShowOpenAppAdIfAvailable();
  ASSERT_NE(s.networks->simulation->currentOverlay(), nullptr);
  s.run.stepSeconds(4);
  ASSERT_NE(s.networks->simulation->currentOverlay(), nullptr);
  EXPECT_EQ(car->FillerImage->fillAmount, patience) << "patience drained under the ad";
  EXPECT_EQ(carsOnStands(), cars) << "a car arrived under the ad";
  ASSERT_TRUE(s.runFor(2, [&] { return !s.networks->simulation->currentOverlay(); }));
  EXPECT_EQ(s.world.time().timeScale, 1);
  s.run.stepSeconds(1);
  EXPECT_LT(car->FillerImage->fillAmount, patience);
}

}  // namespace
