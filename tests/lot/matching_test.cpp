// Taps and matching: which car may take which spot, what a wrong spot
// does, and the taps that are ignored.
#include <gtest/gtest.h>

#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/input_touch_manager.h"
#include "lot/parked_lot_handler.h"
#include "lot/start_point.h"
#include "lot_fixture.h"
#include "platform/haptics.h"
#include "platform/ui.h"

namespace {

using lot_testing::LotScene;
using lot_testing::TestLot;

TEST(LotMatching, TheTableOfCarsAndSpots) {
  struct Case {
    Cartype car;
    Destinationtype number, special;
    bool accepted;
  };
  using D = Destinationtype;
  const Case cases[] = {
      {Cartype::simple, D::None, D::None, true},
      {Cartype::simple, D::None, D::PetrolPump, true},
      {Cartype::simple, D::NumSeven, D::None, true},
      {Cartype::NumThree, D::NumThree, D::None, true},
      {Cartype::NumThree, D::NumFour, D::None, false},
      {Cartype::NumThree, D::None, D::None, false},
      {Cartype::NumFifteen, D::NumFifteen, D::AmbulanceSection, true},
      {Cartype::PetrolCar, D::None, D::PetrolPump, true},
      {Cartype::PetrolCar, D::None, D::PowerPump, false},
      {Cartype::TaxiCar, D::TaxiSection, D::None, false},
      {Cartype::TaxiCar, D::NumOne, D::TaxiSection, true},
      {Cartype::AmbulanceCar, D::None, D::AmbulanceSection, true},
      {static_cast<Cartype>(21), D::None, D::None, false},
  };
  DestinationHandler spot;
  for (const Case& c : cases) {
    spot.Destinationtype = c.number;
    spot.SecondryDestinationtype = c.special;
    EXPECT_EQ(ParkedLotHandler::Accepts(c.car, spot), c.accepted)
        << lot_enums::Value(c.car) << " on " << lot_enums::Name(c.number) << "/"
        << lot_enums::Name(c.special);
  }
}

struct Pulses : platform::HapticsDevice {
  int count = 0;
  bool MediumImpact() override {
    ++count;
    return true;
  }
};

TEST(LotMatching, AWrongSpotFlashesRedBuzzesAndKeepsTheStandSelected) {
  for (bool vibration : {true, false}) {
    SCOPED_TRACE(vibration);
    LotLevelAsset a = TestLot();
    a.spots[0].number = Destinationtype::NumTwo;
    LotScene s({a});
    auto pulses = std::make_shared<Pulses>();
    s.world.setShared<platform::HapticsDevice>(pulses);
    s.open([&](SaveData& save) { save.usevibration = vibration; });
    // A simple car on stand 0; put a numbered bay's car in its place.
    CarHandler* car = s.waitForCar(0);
    ASSERT_TRUE(car);
    car->CarType = Cartype::NumOne;
    s.tapStand(0);
    s.tapSpot(0);
    EXPECT_TRUE(s.spot(0).ColorObj->activeSelf());
    EXPECT_EQ(s.spot(0).ColorObj->GetComponent<platform::MeshRenderer>()->color,
              platform::Color::red());
    EXPECT_EQ(pulses->count, vibration ? 1 : 0);
    EXPECT_EQ(s.input().CurrentPoint.get(), &s.stand(0));
    EXPECT_EQ(car->CarSituationState, CarSituationStates::CanMove);
    s.run.stepSeconds(0.25);
    EXPECT_FALSE(s.spot(0).ColorObj->activeSelf());
  }
}

TEST(LotMatching, TapsThatMeanNothingAreIgnored) {
  LotScene s;
  s.open();
  ASSERT_TRUE(s.waitForCar(0));
  // A spot with no stand selected.
  s.tapSpot(0);
  EXPECT_EQ(s.spot(0).Parkingsituation, CurrentParkState::IsFree);
  // A spot not owned, with a stand selected.
  s.tapStand(0);
  s.tapSpot(4);
  EXPECT_EQ(s.spot(4).Parkingsituation, CurrentParkState::NotPurchased);
  EXPECT_EQ(s.input().CurrentPoint.get(), &s.stand(0));
  // A spot a car is on its way to.
  s.tapSpot(0);
  ASSERT_TRUE(s.waitForCar(0, 10));
  s.tapStand(0);
  s.tapSpot(0);
  EXPECT_EQ(s.input().CurrentPoint.get(), &s.stand(0)) << "the filled spot took the car";
  // A stand without a waiting car: stand 1 is not owned.
  s.tapStand(1);
  EXPECT_EQ(s.input().CurrentPoint.get(), &s.stand(0));
}

// A car giving up on one stand leaves the choice of another stand's car:
// the bay tapped next still takes the chosen car.
TEST(LotMatching, AnotherStandsCarGivingUpKeepsTheSelection) {
  LotLevelAsset a = TestLot();
  a.nbrOfActiveStands = 2;
  LotScene s({a});
  s.open();
  CarHandler* first = s.waitForCar(0);
  ASSERT_TRUE(first);
  CarHandler* chosen = s.waitForCar(1);
  ASSERT_TRUE(chosen);
  // The chosen car is the more patient one.
  chosen->stopTimerCorotine();
  chosen->onStartStandReached(0, 0.01f, 1, &s.stand(1));
  s.tapStand(1);
  ASSERT_EQ(s.input().CurrentPoint.get(), &s.stand(1));
  ASSERT_TRUE(
      s.runFor(20, [&] { return first->CarSituationState == CarSituationStates::IsFreenNow; }));
  ASSERT_EQ(s.stand(1).CurrentStandSituation, CurrentParkState::IsFilled);
  EXPECT_EQ(s.input().CurrentPoint.get(), &s.stand(1));
  s.tapSpot(0);
  EXPECT_EQ(s.stand(1).CurrentStandSituation, CurrentParkState::IsFree) << "the bay took no car";
}

TEST(LotMatching, AnotherWaitingCarsStandTakesOverTheSelection) {
  LotLevelAsset a = TestLot();
  a.nbrOfActiveStands = 2;
  LotScene s({a});
  s.open();
  ASSERT_TRUE(s.waitForCar(0) && s.waitForCar(1));
  s.tapStand(0);
  s.tapStand(1);
  EXPECT_EQ(s.input().CurrentPoint.get(), &s.stand(1));
  EXPECT_TRUE(s.stand(1).ColorObj->activeSelf());
  s.tapSpot(1);
  EXPECT_EQ(s.stand(1).CurrentStandSituation, CurrentParkState::IsFree);
  EXPECT_EQ(s.stand(0).CurrentStandSituation, CurrentParkState::IsFilled);
}

// A bay that refuses the car leaves the hand on the bay it points at; the
// right bay then moves the tutorial on.
TEST(LotMatching, InTutorialStepTwoAWrongSpotKeepsTheHandUntilTheCarIsSent) {
  LotLevelAsset a = TestLot();
  a.spots[1].number = Destinationtype::NumTwo;
  LotScene s({a});
  s.open([](SaveData& save) { save.Cash = 200; });
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  car->CarType = Cartype::NumOne;
  s.tapStand(0);
  ASSERT_EQ(s.save().LotManagementTutorial, 2);
  s.tapSpot(1);
  EXPECT_EQ(s.stand(0).CurrentStandSituation, CurrentParkState::IsFilled);
  EXPECT_EQ(s.save().LotManagementTutorial, 2);
  EXPECT_TRUE(s.gc().handObj->activeSelf());
  EXPECT_TRUE(s.gc().TutorialPanel->activeSelf());
  car->CarType = Cartype::simple;
  s.tapSpot(0);
  EXPECT_EQ(s.stand(0).CurrentStandSituation, CurrentParkState::IsFree);
  EXPECT_EQ(s.save().LotManagementTutorial, 3);
  EXPECT_FALSE(s.gc().handObj->activeSelf());
}

TEST(LotMatching, TapsOnTheLotAreIgnoredWhileAnOverlayCoversIt) {
  LotScene s;
  s.open();
  ASSERT_TRUE(s.waitForCar(0));
  s.gc().loadingScreen->SetActive(true);
  s.tapStand(0);
  EXPECT_FALSE(s.input().CurrentPoint);
  s.gc().loadingScreen->SetActive(false);
  s.tapStand(0);
  EXPECT_TRUE(s.input().CurrentPoint);
}

// The window's interface keeps a press that lands on anything of it that
// takes hits; the labels over the lot (a car's reward, a tag's price, the
// captions) must not, or a tap on a waiting car would never reach its stand.
TEST(LotMatching, NoLabelOfTheLotKeepsAPressFromWhatIsUnderIt) {
  LotScene s;
  s.open();
  ASSERT_TRUE(s.waitForCar(0));
  const auto labels = s.world.FindObjectsOfType<platform::Text>(true);
  ASSERT_FALSE(labels.empty());
  for (const platform::Text* t : labels) EXPECT_FALSE(t->raycastTarget) << t->gameObject().name;
}

}  // namespace
