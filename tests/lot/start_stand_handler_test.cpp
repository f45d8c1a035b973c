// The stand manager: which car arrives where, the gates of numbered and
// special cars, the glide onto a stand and the first tutorial step.
#include "lot/start_stand_handler.h"

#include <gtest/gtest.h>

#include <map>

#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/input_touch_manager.h"
#include "lot/start_point.h"
#include "lot_fixture.h"

namespace {

using lot_testing::LotScene;
using lot_testing::TestLot;

TEST(LotStandGates, NumberedCarsArriveOnlyWhenTheOwnedNumberedSpotsAreTwoOrMoreModTen) {
  // n mod 10:  0  1  2  3  4  5  6  7  8  9
  const int expected[] = {0, 1, 2, 2, 3, 4, 5, 6, 7, 8};
  StartStandHandler h;
  for (int n = 0; n <= 15; ++n) {
    // Just the length of the list matters to the count, so zeros will do as entries.
    h.numCountList.assign(static_cast<size_t>(n), 0);
    EXPECT_EQ(h.getNumCarPrabalityCount(), n == 0 ? 0 : expected[n % 10]) << n;
    // The gate is a count above one. Because the count follows the last digit, it closes again at
    // 10 and 11 owned spots and reopens at 12, where `expected[2]` is 2.
    EXPECT_EQ(h.getNumCarPrabalityCount() > 1, n % 10 >= 2) << n;
  }
}

TEST(LotStandGates, OneSpecialSpotAdmitsEverySecondTimeAndMoreAdmitAlways) {
  StartStandHandler h;
  h.otherAllTypeofPointList = {15};
  // Each call changes the handler's counter, so the order matters; a braced list evaluates its
  // elements from left to right, which makes these the first to fourth calls.
  EXPECT_EQ((std::vector<bool>{h.checkToPlaceotherCar(), h.checkToPlaceotherCar(),
                               h.checkToPlaceotherCar(), h.checkToPlaceotherCar()}),
            (std::vector<bool>{false, true, false, true}));
  h.otherAllTypeofPointList = {15, 16};
  // Starting the counter at 1 shows that the admitting call also sets it back to 0 when two
  // special spots are owned.
  h.CountToPlaceNextOtherCar = 1;
  EXPECT_TRUE(h.checkToPlaceotherCar());
  EXPECT_EQ(h.CountToPlaceNextOtherCar, 0);
}

// Three owned stands and spots of every kind the test asks for.
LotLevelAsset mixedLot(Destinationtype special, LotPoolAsset specialPool) {
  // Spots 0 and 5 stay plain, 1 and 2 are numbered, 3 and 4 special. All are owned from the start,
  // and two of each kind are enough to open both gates without buying anything.
  LotLevelAsset a = TestLot(3, 6);
  a.nbrOfActiveStands = 3;
  a.nbrOfActiveParkObjs = 6;
  a.spots[1].number = Destinationtype::NumOne;
  a.spots[2].number = Destinationtype::NumThree;
  a.spots[3].special = special;
  a.spots[4].special = special;
  a.NumCars = {3, 40};
  a.PetrolPumpCars = specialPool;
  // Taxi cars are in the pool whatever `special` is, so a test that sees none cannot put it down
  // to an empty pool.
  a.TaxiCars = {1, 60};
  return a;
}

TEST(LotStandFiller, OnePassOverThreeFreeStandsGivesASimpleANumberedAndASpecialCar) {
  LotScene s({mixedLot(Destinationtype::PetrolPump, {1, 60})});
  s.open();
  // The three stands are filled by kind in stand order: plain first, then numbered, then special.
  ASSERT_TRUE(s.waitForCar(0) && s.waitForCar(1) && s.waitForCar(2));
  EXPECT_EQ(s.stand(0).CurrentCar->CarType, Cartype::simple);
  EXPECT_EQ(s.stand(1).CurrentCar->CarType, Cartype::NumOne);
  EXPECT_EQ(s.stand(2).CurrentCar->CarType, Cartype::PetrolCar);
}

TEST(LotStandFiller, APoolWithItsOwnPaceHandsItToItsCarsAndTheOthersGetTheLevels) {
  LotPoolAsset hurried{1, 60};
  hurried.SpeedToDecreaseFillerAtStand = 1;  // patience runs out in one second
  hurried.SpeedToinreaseFillerAtPark = 2;
  LotLevelAsset lot = mixedLot(Destinationtype::PetrolPump, hurried);
  LotScene s({lot});
  s.open();
  ASSERT_TRUE(s.waitForCar(0) && s.waitForCar(2));
  CarHandler& plain = *s.stand(0).CurrentCar;
  CarHandler& petrol = *s.stand(2).CurrentCar;
  ASSERT_EQ(petrol.CarType, Cartype::PetrolCar);
  EXPECT_FLOAT_EQ(petrol.ParkCompleteFillerSpeed, 2);
  EXPECT_FLOAT_EQ(plain.ParkCompleteFillerSpeed, lot.SpeedToinreaseFillerAtPark);
  // After the grace and a second and a half the hurried car has given up;
  // the plain one, draining at the level's pace, still waits.
  s.run.stepSeconds(lot.TimeToStartCounterForAllCars + 1.5);
  // Only the address is compared, so this holds whether the stand is empty by now or has already
  // received another car.
  EXPECT_NE(s.stand(2).CurrentCar.get(), &petrol);
  EXPECT_EQ(s.stand(0).CurrentCar.get(), &plain);
}

TEST(LotStandFiller, NumberedCarsOfTheOwnedNumbersArriveInTurn) {
  LotScene s({mixedLot(Destinationtype::PetrolPump, {1, 60})});
  s.open();
  EXPECT_EQ(s.stands().numCountList, (std::vector<int>{0, 2}));
  // Every waiting car is sent to its bay at once; the numbered ones are noted.
  const std::map<Cartype, size_t> bayOf{
      {Cartype::simple, 0}, {Cartype::NumOne, 1}, {Cartype::NumThree, 2}, {Cartype::PetrolCar, 3}};
  std::vector<Cartype> numbered;
  // The condition is also what plays the game: at every check it sends off the cars that are
  // ready, and it ends the run once four numbered cars were seen, two full turns of the two
  // numbers.
  s.runFor(90, [&] {
    for (size_t i = 0; i < 3; ++i) {
      CarHandler* car = s.stand(i).CurrentCar.get();
      // A car still gliding in cannot be sent yet; it is picked up at a later check.
      if (!car || car->CarSituationState != CarSituationStates::CanMove) continue;
      // `at` throws for a car type without a bay in the map, so an unexpected kind of car fails
      // the test.
      const size_t bay = bayOf.at(car->CarType);
      // A car whose bay is still occupied stays on its stand and is tried again later. It is noted
      // only when it is sent, so it is counted once.
      if (s.spot(bay).Parkingsituation != CurrentParkState::IsFree) continue;
      if (car->CarType == Cartype::NumOne || car->CarType == Cartype::NumThree)
        numbered.push_back(car->CarType);
      s.send(i, bay);
    }
    return numbered.size() >= 4;
  });
  EXPECT_EQ(numbered, (std::vector<Cartype>{Cartype::NumOne, Cartype::NumThree, Cartype::NumOne,
                                            Cartype::NumThree}));
}

TEST(LotStandFiller, TaxiAndAmbulanceBaysAloneBringNoSpecialCars) {
  LotScene s({mixedLot(Destinationtype::TaxiSection, {0, 0})});
  s.open();
  // Two special spots would satisfy the every-time rule of `checkToPlaceotherCar`, so it is not
  // that gate which keeps the taxis away.
  EXPECT_EQ(s.stands().otherAllTypeofPointList, (std::vector<int>{18, 18}));
  ASSERT_TRUE(s.waitForCar(0) && s.waitForCar(1));
  s.run.stepSeconds(10);
  for (size_t i = 0; i < 3; ++i)
    if (CarHandler* car = s.stand(i).CurrentCar.get()) {
      EXPECT_NE(car->CarType, Cartype::TaxiCar);
    }
}

TEST(LotStandFiller, OneOwnedNumberedSpotBringsNoNumberedCar) {
  LotLevelAsset a = TestLot(3, 6);
  a.nbrOfActiveStands = 3;
  a.spots[0].number = Destinationtype::NumOne;
  a.NumCars = {1, 40};
  LotScene s({a});
  s.open();
  // The scene's own switch for numbered cars is on and the pool has one. What holds them back is
  // the count: one owned numbered spot gives 1, and the gate needs more than 1.
  ASSERT_TRUE(s.stands().startPlacingNumCars);
  ASSERT_TRUE(s.waitForCar(0) && s.waitForCar(1) && s.waitForCar(2));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(s.stand(i).CurrentCar->CarType, Cartype::simple);
}

TEST(LotStandFiller, ACarGlidesFromTheEntryOntoTheStandAndCannotBeChosenOnTheWay) {
  LotScene s;
  s.open();
  StartPoint& stand = s.stand(0);
  // Stops as soon as the stand has a car, while it is still gliding; `waitForCar` would return too
  // late to see that state.
  ASSERT_TRUE(s.runFor(1, [&] { return static_cast<bool>(stand.CurrentCar); }));
  CarHandler& car = *stand.CurrentCar;
  // The stand counts as filled from the moment a car is assigned, not from its arrival.
  EXPECT_EQ(stand.CurrentStandSituation, CurrentParkState::IsFilled);
  EXPECT_EQ(car.CarSituationState, CarSituationStates::Movning);
  s.tapStand(0);
  EXPECT_FALSE(s.input().CurrentPoint) << "a gliding car was selected";
  ASSERT_TRUE(s.waitForCar(0, 2));
  // Compared without a tolerance, so the glide must end exactly on the stand's end position.
  EXPECT_EQ(car.transform().position(), stand.EndCarStandPos->transform().position());
}

TEST(LotStandFiller, TheFirstArrivalShowsTheTutorialHandAndLaterOnesDoNot) {
  LotLevelAsset a = TestLot(3, 6);
  a.nbrOfActiveStands = 2;
  LotScene s({a});
  s.open();
  ASSERT_TRUE(s.waitForCar(0) && s.waitForCar(1));
  EXPECT_EQ(s.save().LotManagementTutorial, 1);
  EXPECT_TRUE(s.gc().handObj->activeSelf());
}

TEST(LotStandFiller, AFreeStandWhoseCarIsBusyIsServedAtTheScanAfterTheCarIsFree) {
  LotLevelAsset a = TestLot(3, 6);
  // With a single car in the pool, the stand can be served again only by that same car.
  a.SimpleCars = {1, 50};
  LotScene s({a});
  s.open();
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  s.send(0, 0);
  // The stand stays empty while its one car parks, pays and drives away.
  ASSERT_TRUE(s.runFor(20, [&] {
    EXPECT_FALSE(s.stand(0).CurrentCar);
    return car->CarSituationState == CarSituationStates::IsFreenNow;
  }));
  const double freed = s.world.time().time;
  ASSERT_TRUE(s.waitForCar(0, 10));
  // Within a pause, a scan and a glide of the car coming free.
  const double waited = s.world.time().time - freed;
  // The wait is timed until the car stands ready, so it includes a full glide. The upper limit
  // adds the longest pause and rescan before it, with half a second to spare.
  EXPECT_GT(waited, StartStandHandler::kGlideSeconds);
  EXPECT_LT(waited, s.stands().poolingSpeedTime + StartStandHandler::kRescanDelay +
                        StartStandHandler::kGlideSeconds + 0.5);
}

}  // namespace
