// The player's own close in the lot: back or the window's close asks
// whether to exit, and the lot stands still while it asks.
#include <gtest/gtest.h>

#include "frontend/exit_question.h"
#include "lot/car_handler.h"
#include "lot/start_point.h"
#include "lot_fixture.h"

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

}  // namespace
