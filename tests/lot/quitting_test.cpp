// The player's own close in the lot: back or the window's close asks
// whether to exit, and the lot stands still while it asks.
#include <gtest/gtest.h>

#include "frontend/exit_question.h"
#include "lot/car_handler.h"
#include "lot/game_controller.h"
#include "lot/start_point.h"
#include "lot_fixture.h"
#include "platform/ads_sim/ad_simulation.h"

namespace {

using Back = platform::Application::BackRequest;
using lot_testing::LotScene;

TEST(LotQuitting, BackAsksAndTheLotWaitsASecondBackPlaysOnASecondCloseQuits) {
  LotScene s;
  s.open();
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  ASSERT_TRUE(s.runFor(10, [&] { return car->Fillertimer->activeSelf(); }));
  ExitQuestion* question = s.world.FindObjectOfType<ExitQuestion>();
  ASSERT_NE(question, nullptr);
  for (Back first : {Back::Key, Back::CloseWindow}) {
    SCOPED_TRACE(first == Back::Key ? "back" : "close");
    s.world.app().backRequest = first;
    s.run.step();
    ASSERT_TRUE(question->asking());
    const float patience = car->FillerImage->fillAmount;
    s.run.stepSeconds(3);
    EXPECT_EQ(car->FillerImage->fillAmount, patience) << "patience ran while asked";
    s.world.app().backRequest = Back::Key;
    s.run.step();
    EXPECT_FALSE(question->asking());
    EXPECT_EQ(s.world.time().timeScale, 1);
    s.run.stepSeconds(0.5);
    EXPECT_LT(car->FillerImage->fillAmount, patience);
  }
  EXPECT_FALSE(s.world.app().quitRequested);
  s.world.app().backRequest = Back::CloseWindow;
  s.run.step();
  s.world.app().backRequest = Back::CloseWindow;
  s.run.step();
  EXPECT_TRUE(s.world.app().quitRequested);
}

// The question asked while the lot's ad panel has time stopped for an
// interstitial: the ad closing must not set the lot going under the
// question, and STAY must not leave it stopped with no panel up.
TEST(LotQuitting, AQuestionAskedDuringTheInterstitialKeepsTheLotStillUntilStay) {
  LotScene s({lot_testing::TestLot()}, lot_testing::Ads::Fill);
  s.open();
  ExitQuestion* question = s.world.FindObjectOfType<ExitQuestion>();
  ASSERT_NE(question, nullptr);
  for (int i = 0; i < 5; ++i) s.gc().showAds();
  ASSERT_TRUE(s.gc().adLoadPanel->activeSelf());
  s.world.app().backRequest = Back::Key;
  s.run.step();
  ASSERT_TRUE(question->asking());
  auto* sim = s.networks->simulation.get();
  ASSERT_TRUE(s.runFor(1.5, [&] { return sim->currentOverlay() != nullptr; }));
  ASSERT_TRUE(s.runFor(8, [&] { return !s.gc().adLoadPanel->activeSelf(); }));
  const double asked = s.world.time().time;
  s.run.stepSeconds(2);
  EXPECT_EQ(s.world.time().time, asked) << "the lot ran under the question";
  question->Stay();
  s.run.stepSeconds(1);
  EXPECT_GT(s.world.time().time, asked + 0.5) << "the lot stayed stopped after STAY";
}

}  // namespace
