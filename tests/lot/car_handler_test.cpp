// A car's life: patience on the stand, the horn, giving up, parking,
// paying, backing out and going back to its pool.
#include "lot/car_handler.h"

#include <gtest/gtest.h>

#include "lot/arrival_watcher.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/input_touch_manager.h"
#include "lot/start_point.h"
#include "lot_fixture.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/nav/nav_agent.h"

namespace {

using lot_testing::LotScene;
using lot_testing::TestLot;

// Counts the horns the controller's source plays while `frames` pass.
int hornsWhile(LotScene& s, const std::function<bool()>& until, double seconds) {
  // The shot count is read before the run, so an earlier horn is not counted. A rise in the count
  // is a horn only if the last clip played was hornClip.
  platform::AudioSource& source = *s.gc().g_AudioSource;
  int horns = 0;
  int shots = source.oneShotCount();
  // The sound is looked at before until() is asked, so a horn on the very step that ends the run
  // still counts.
  s.runFor(seconds, [&] {
    if (source.oneShotCount() != shots && source.lastOneShot() == s.gc().hornClip) ++horns;
    shots = source.oneShotCount();
    return until();
  });
  return horns;
}

TEST(LotCar, ACarSentDuringItsGraceNeverShowsItsPatienceBar) {
  LotScene s;
  s.open();
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  EXPECT_TRUE(car->priceObj->activeSelf()) << "the reward shows while it waits";
  s.send(0, 0);
  EXPECT_FALSE(car->priceObj->activeSelf());
  // The bar is checked on each step of the drive, so even a short flash of it fails the test.
  EXPECT_TRUE(s.runFor(3, [&] {
    EXPECT_FALSE(car->Fillertimer->activeSelf());
    return car->CarSituationState == CarSituationStates::IsParked;
  }));
}

TEST(LotCar, PatienceRunsGreenMagentaRedThenTheCarGivesUpAndClearsTheSelection) {
  LotScene s;
  s.open();
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  // Selects the stand, so that there is a selection for the car to clear when it gives up.
  s.tapStand(0);
  ASSERT_TRUE(s.input().CurrentPoint);
  std::vector<platform::Color> colours;
  int horns = hornsWhile(
      s,
      [&] {
        // A colour is noted only while the bar shows and only when it differs from the last one.
        // The whole wait shrinks to its changes, and a flicker back to an earlier colour would add
        // a fourth entry.
        if (car->Fillertimer->activeSelf() &&
            (colours.empty() || !(colours.back() == car->FillerImage->color)))
          colours.push_back(car->FillerImage->color);
        return car->CarSituationState == CarSituationStates::IsFreenNow;
      },
      20);
  EXPECT_EQ(colours,
            (std::vector<platform::Color>{car->startFiller, car->mediumFiller, car->EndFiller}));
  EXPECT_EQ(horns, 1);
  EXPECT_FALSE(s.input().CurrentPoint);
  EXPECT_FALSE(car->priceObj->activeSelf());
  // Back where it glided from, within a frame's move.
  EXPECT_LT(
      glm::distance(car->transform().position(), s.stand(0).StartMovingPos->transform().position()),
      0.2f);
  // Giving up arms the horn again for the car's next wait.
  EXPECT_TRUE(car->playHorn);
}

// The car waits three times. It honks and is sent before it gives up, so the horn stays spent; the
// second wait is silent, but giving up arms the horn again; the third honks. The counts are 1, 0
// and 1.
TEST(LotCar, ACarThatHonkedAndWasSentDoesNotHonkAtItsNextWaitUntilItGivesUpOnce) {
  LotLevelAsset a = TestLot();
  // With a single simple car the next arrival has to be the same one, which the comparisons with
  // car below confirm.
  a.SimpleCars = {1, 50};
  LotScene s({a});
  s.open();
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  // It honks when red, then the player sends it.
  EXPECT_EQ(hornsWhile(
                s, [&] { return car->FillerImage->fillAmount < 0.25f; }, 20),
            1);
  s.send(0, 0);
  ASSERT_TRUE(s.waitForCar(0, 25) == car);
  // Its next wait runs out silently; the one after honks again.
  EXPECT_EQ(hornsWhile(
                s, [&] { return car->CarSituationState == CarSituationStates::IsFreenNow; }, 20),
            0);
  ASSERT_TRUE(s.waitForCar(0, 10) == car);
  EXPECT_EQ(hornsWhile(
                s, [&] { return car->CarSituationState == CarSituationStates::IsFreenNow; }, 20),
            1);
}

TEST(LotCar, ParksTurnsIntoItsSpotPaysAndLeavesTheSpotFreeAsItBacksOut) {
  LotScene s;
  s.open();
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  s.send(0, 0);
  DestinationHandler& spot = s.spot(0);
  // The spot is taken and the stand freed by the sending itself, while the car still has its whole
  // drive ahead, so no other car can be sent to the same spot.
  EXPECT_EQ(spot.Parkingsituation, CurrentParkState::IsFilled);
  EXPECT_EQ(s.stand(0).CurrentStandSituation, CurrentParkState::IsFree);
  ASSERT_TRUE(s.runFor(6, [&] { return car->CarSituationState == CarSituationStates::IsParked; }));
  EXPECT_LT(
      glm::distance(car->transform().position(), spot.ParkingPointPos->transform().position()),
      0.3f);
  EXPECT_FALSE(car->GetComponent<platform::NavAgent>()->enabled());
  // The car counts as parked once it has arrived, and its turn into the spot's direction goes on
  // after that.
  s.run.stepSeconds(0.6);
  EXPECT_LT(platform::AngleBetween(car->transform().rotation(),
                                   spot.ParkingPointPos->transform().rotation()),
            2.0f);
  // Read after the parking, as the payment comes later, together with the start of the back-out.
  const int cash = s.save().Cash;
  ASSERT_TRUE(s.runFor(4, [&] { return s.save().Cash > cash; }));
  EXPECT_EQ(s.save().Cash, cash + 50);
  EXPECT_EQ(spot.Parkingsituation, CurrentParkState::IsFree)
      << "free from the start of the back-out";
  // The payment is already in the save file at this point, while the car is still backing out.
  EXPECT_EQ(s.fromFile().Cash, cash + 50);
  // Backs out, drives away for four seconds, then waits in its pool.
  ASSERT_TRUE(
      s.runFor(6, [&] { return car->CarSituationState == CarSituationStates::IsFreenNow; }));
  // An exact comparison, unlike the one on parking: the car is put back on this point, not driven
  // there to within a tolerance.
  EXPECT_EQ(car->transform().position(), spot.initialStartingPos->transform().position());
  EXPECT_FALSE(car->GetComponent<platform::NavAgent>()->enabled());
}

TEST(LotCar, ASpotFreedAtTheStartOfABackOutTakesTheNextCarAtOnce) {
  LotLevelAsset a = TestLot();
  a.nbrOfActiveStands = 2;
  // One spot for two stands, so the second car can only park where the first one was.
  a.nbrOfActiveParkObjs = 1;
  LotScene s({a});
  s.open();
  CarHandler* first = s.waitForCar(0);
  ASSERT_TRUE(first && s.waitForCar(1));
  s.send(0, 0);
  const int cash = s.save().Cash;
  // The rise in cash marks the start of the back-out, the moment from which the spot is free.
  ASSERT_TRUE(s.runFor(8, [&] { return s.save().Cash > cash; }));
  // The first car is backing out; the second is sent to its spot at once.
  CarHandler* second = s.stand(1).CurrentCar.get();
  ASSERT_TRUE(second);
  s.send(1, 0);
  EXPECT_EQ(second->CarSituationState, CarSituationStates::Movning);
  EXPECT_TRUE(
      s.runFor(8, [&] { return second->CarSituationState == CarSituationStates::IsParked; }));
}

TEST(LotCar, TwoCarsPayingAtOnceEachAddTheirOwnPayment) {
  LotLevelAsset a = TestLot();
  a.nbrOfActiveStands = 2;
  LotScene s({a});
  s.open();
  ASSERT_TRUE(s.waitForCar(0) && s.waitForCar(1));
  const int cash = s.save().Cash;
  s.send(0, 0);
  s.send(1, 1);
  // Both payments of 50 must arrive. If one overwrote the other, the cash would stop at 50 more
  // and the wait would run out.
  EXPECT_TRUE(s.runFor(8, [&] { return s.save().Cash == cash + 100; }));
}

TEST(LotCar, TheDriveAfterLeavingEndsInNoSecondParking) {
  LotScene s;
  s.open();
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  s.send(0, 0);
  ArrivalWatcher& watcher = *car->GetComponent<ArrivalWatcher>();
  // The flag is up while the car heads for its spot and must be down at the end, or the arrival
  // after the drive away would be taken for a second parking.
  EXPECT_TRUE(watcher.isReachedParkingDes);
  int parkings = 0;
  float fastest = 0;
  CarSituationStates last = car->CarSituationState;
  s.runFor(14, [&] {
    fastest =
        std::max(fastest, car->GetComponent<platform::Animator>()->GetFloat("NormalizedSpeed"));
    // Counts the changes into IsParked, not the steps spent in it, so last is updated only after
    // this test.
    if (car->CarSituationState == CarSituationStates::IsParked &&
        last != CarSituationStates::IsParked)
      ++parkings;
    last = car->CarSituationState;
    return car->CarSituationState == CarSituationStates::IsFreenNow;
  });
  EXPECT_EQ(parkings, 1);
  EXPECT_FALSE(watcher.isReachedParkingDes);
  // The watcher fed the car's speed to its animation controller.
  EXPECT_GT(fastest, 3.0f);
  EXPECT_EQ(s.gc().showAdsCount, 0) << "no ad facade: parkings are not counted";
}

}  // namespace
