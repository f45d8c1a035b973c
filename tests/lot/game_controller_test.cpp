// The lot controller in the real scene: start-up from the saved counts, the
// cash and its label, double income, the tutorial hand, leaving.
#include "lot/game_controller.h"

#include <gtest/gtest.h>

#include <climits>

#include "ads/my_ads_manager.h"
#include "frontend/scene_names.h"
#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/next_level_purchase.h"
#include "lot/start_point.h"
#include "lot/start_stand_handler.h"
#include "lot_fixture.h"
#include "platform/ads_sim/ad_simulation.h"
#include "platform/ui.h"

namespace {

using lot_testing::LotScene;
using lot_testing::TestLot;

// The levels start with different counts, 1 stand and 2 spots against 2 and 3, so entries that are
// swapped or copied from one level to the other show up.
std::vector<LotLevelAsset> twoLevels() {
  LotLevelAsset second = TestLot(4, 6);
  second.nbrOfActiveStands = 2;
  second.nbrOfActiveParkObjs = 3;
  return {TestLot(), second};
}

TEST(LotStartUp, AFirstVisitWritesOneEntryPerLevelWithTheStartingCounts) {
  LotScene s(twoLevels());
  // The callback edits the save before the scene starts. Without a list the controller takes this
  // for a first visit.
  s.open([](SaveData& save) { save.ParkingLotLevelData.reset(); });
  const SaveData file = s.fromFile();
  ASSERT_TRUE(file.ParkingLotLevelData);
  EXPECT_EQ(*file.ParkingLotLevelData, (std::vector<ParkingLotLevelsSaveableData>{{1, 2}, {2, 3}}));
}

// A lot added in an update makes the level list longer than the saved one:
// the lots the player already has keep their stands and bays, the new one
// starts at its starting counts.
TEST(LotStartUp, ASavedListShorterThanTheLevelsKeepsItsLotsAndAddsTheNewOnes) {
  LotScene s(twoLevels());
  s.open([](SaveData& save) {
    save.ParkingLotLevelData = std::make_shared<std::vector<ParkingLotLevelsSaveableData>>(
        1, ParkingLotLevelsSaveableData{2, 5});
  });
  EXPECT_EQ(*s.fromFile().ParkingLotLevelData,
            (std::vector<ParkingLotLevelsSaveableData>{{2, 5}, {2, 3}}));
  EXPECT_EQ(s.level().nbrOfActiveStands, 2);
  EXPECT_EQ(s.stand(1).CurrentStandSituation, CurrentParkState::IsFree);
  EXPECT_EQ(s.spot(4).Parkingsituation, CurrentParkState::IsFree);
  EXPECT_EQ(s.spot(5).Parkingsituation, CurrentParkState::NotPurchased);
  EXPECT_TRUE(s.spot(5).priceObj->activeSelf());
}

TEST(LotStartUp, TheLevelAfterTheLastIsLevelOneWithItsPurchases) {
  LotScene s(twoLevels());
  s.open([](SaveData& save) {
    // The save counts levels from 1 and currentLevel from 0, so 3 is one past the last of two
    // levels and becomes 1 in the file and 0 in the controller. The entry {2, 5} stays in force:
    // stands 0 and 1 and spots 0 to 4 are owned, and stand 2 and spot 5 are next for sale.
    save.LotManagementLevel = 3;
    save.ParkingLotLevelData = std::make_shared<std::vector<ParkingLotLevelsSaveableData>>(
        std::vector<ParkingLotLevelsSaveableData>{{2, 5}, {2, 3}});
  });
  EXPECT_EQ(s.gc().currentLevel, 0);
  EXPECT_EQ(s.fromFile().LotManagementLevel, 1);
  EXPECT_EQ(s.stand(1).CurrentStandSituation, CurrentParkState::IsFree);
  EXPECT_EQ(s.stand(2).CurrentStandSituation, CurrentParkState::NotPurchased);
  EXPECT_EQ(s.spot(4).Parkingsituation, CurrentParkState::IsFree);
  EXPECT_EQ(s.spot(5).Parkingsituation, CurrentParkState::NotPurchased);
  // Only the next one of each is for sale.
  EXPECT_TRUE(s.stand(2).priceObj->activeSelf());
  EXPECT_TRUE(s.spot(5).priceObj->activeSelf());
  EXPECT_FALSE(s.spot(4).priceObj->activeSelf());
}

TEST(LotStartUp, OwnedSpotsListTheirTypesAndTheThresholdsOpenTheCarKinds) {
  LotLevelAsset a = TestLot(3, 6);
  a.spots[0].number = Destinationtype::NumOne;
  a.spots[1].special = Destinationtype::PetrolPump;
  a.spots[2].number = Destinationtype::NumThree;
  a.spots[2].special = Destinationtype::PetrolPump;
  // Three owned spots reach the thresholds of 3 for the number cars and the camera, but not the 4
  // for the other cars.
  a.nbrOfActiveParkObjs = 3;
  a.startPlacingNumCars = 3;
  a.startPlacingOtherCars = 4;
  a.MoveCamToNextPos = 3;
  a.NumCars = {3, 40};
  a.PetrolPumpCars = {1, 60};
  LotScene s({a});
  s.open();
  // Only owned spots with a number are listed: spot 0 gives 0 and spot 2 gives 2. Spot 2 also has
  // a petrol pump, so it stands in both lists, and the pumps of spots 1 and 2 give two equal
  // entries in the second.
  EXPECT_EQ(s.stands().numCountList, (std::vector<int>{0, 2}));
  EXPECT_EQ(s.stands().otherAllTypeofPointList, (std::vector<int>{15, 15}));
  EXPECT_TRUE(s.stands().startPlacingNumCars);
  EXPECT_FALSE(s.stands().startPlacingOtherCars);
  EXPECT_EQ(s.gc().CamAni->currentState(), "CamAni");
  EXPECT_TRUE(s.spot(0).numObj->activeSelf());
  EXPECT_FALSE(s.spot(3).numObj->activeSelf());
}

TEST(LotCash, DoubleIncomeDoublesAFiftyIntoAHundredWhileTheCarsTagShowsFifty) {
  LotScene s({TestLot()}, lot_testing::Ads::Fill);
  s.open();
  ASSERT_TRUE(s.gc().isInternetAvailable);
  // The offer appears once a video can be had, after its first look.
  ASSERT_TRUE(s.runFor(12, [&] { return s.gc().twoXButton->activeSelf(); }));
  // This only starts the video. The income is doubled when it has been watched, so isTwoX is
  // waited for and not read at once.
  s.gc().showVideo();
  s.run.step();
  ASSERT_TRUE(s.networks->simulation->currentOverlay()) << "no video on screen";
  ASSERT_TRUE(s.runFor(3, [&] { return s.gc().isTwoX == 2; }));
  EXPECT_TRUE(s.gc().twoXRewardBar->activeSelf());
  EXPECT_FALSE(s.gc().twoXButton->activeSelf());
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  EXPECT_EQ(car->Reward->text, "50");
  // The doubling happens when the car pays, not in its price: the tag keeps 50, and 50 times 2 is
  // added to the cash.
  const int before = s.save().Cash;
  s.send(0, 0);
  ASSERT_TRUE(s.runFor(12, [&] { return s.save().Cash > before; }));
  EXPECT_EQ(s.save().Cash, before + 100);
  EXPECT_EQ(s.gc().CashText->text, std::to_string(before + 100));
  // Thirty seconds later the income is single again, and the offer comes
  // back after its first-look delay.
  ASSERT_TRUE(s.runFor(31, [&] { return s.gc().isTwoX == 1; }));
  EXPECT_FALSE(s.gc().twoXRewardBar->activeSelf());
  EXPECT_TRUE(
      s.runFor(s.gc().timeToEnableTwoXObj + 0.5, [&] { return s.gc().twoXButton->activeSelf(); }));
}

// Cash near the int's end once wrapped to a large negative number, which
// the next start took back to 0: it holds at the largest value instead.
TEST(LotCash, APaymentNearTheLargestAmountHoldsThereAndIsSaved) {
  LotScene s;
  s.open([](SaveData& save) { save.Cash = INT_MAX - 20; });
  s.gc().isTwoX = 2;
  ASSERT_TRUE(s.waitForCar(0));
  s.send(0, 0);
  ASSERT_TRUE(s.runFor(12, [&] { return s.save().Cash != INT_MAX - 20; }));
  EXPECT_EQ(s.save().Cash, INT_MAX);
  EXPECT_EQ(s.gc().CashText->text, "2147483647");
  EXPECT_EQ(s.fromFile().Cash, INT_MAX);
  // And a purchase takes from it as from any amount.
  s.tapSpotTag(2);
  EXPECT_EQ(s.fromFile().Cash, INT_MAX - 10);
}

TEST(LotCash, TwoPressesOfTheOfferGiveOneRewardPerVideo) {
  LotScene s({TestLot()}, lot_testing::Ads::Fill);
  s.open();
  ASSERT_TRUE(s.runFor(12, [&] { return s.gc().twoXButton->activeSelf(); }));
  s.gc().showVideo();
  s.gc().showVideo();
  // Each waiting handler gives a reward when a video completes, so a second one from the second
  // press would reward one video twice.
  EXPECT_EQ(MyAdsManager::instance(s.world)->onRewardedVideoCompleteEvent.size(), 1u);
}

TEST(LotCash, WithoutNetworkTheOfferIsNeverLookedAt) {
  LotScene s({TestLot()}, lot_testing::Ads::Fill);
  // Set before the scene opens, because the controller looks at the network during start-up.
  s.world.app().internetReachability = platform::Application::Reachability::NotReachable;
  s.open();
  EXPECT_FALSE(s.gc().isInternetAvailable);
  // Twelve seconds is the time within which the offer appears in the tests with a network.
  s.run.stepSeconds(12);
  EXPECT_FALSE(s.gc().twoXButton->activeSelf());
  s.gc().showAds();
  EXPECT_EQ(s.gc().showAdsCount, 0);
}

TEST(LotTutorial, WalkedFromNoCash) {
  LotLevelAsset a = TestLot(3, 6);
  for (auto& spot : a.spots) spot.ParkPointPrice = 130;
  LotScene s({a});
  s.open();
  GameController& gc = s.gc();
  auto step = [&] { return s.save().LotManagementTutorial; };
  auto handAt = [&](int i) {
    return gc.handObj->activeSelf() &&
           gc.handObj->transform().localPosition == gc.moveHandPos[i]->transform().localPosition;
  };
  // The first arrival shows the hand on the stand.
  ASSERT_TRUE(s.waitForCar(0));
  EXPECT_TRUE(handAt(0));
  EXPECT_TRUE(gc.TutorialPanel->activeSelf());
  EXPECT_EQ(step(), 1);
  s.tapStand(0);
  EXPECT_TRUE(handAt(1));
  EXPECT_EQ(step(), 2);
  // A tap on a free spot sends the car and hides the hand; with less cash
  // than the next bay's price the step stays.
  s.tapSpot(0);
  EXPECT_FALSE(gc.handObj->activeSelf());
  EXPECT_EQ(step(), 2);
  // Position 2 is the tag of the next bay: it shows at the payment that
  // makes the bay affordable (130: the third car of 50), not before, so
  // that a press where it points buys.
  ASSERT_TRUE(s.waitForCar(0));
  s.send(0, 1);
  ASSERT_TRUE(s.runFor(12, [&] { return s.save().Cash >= 100; }));
  EXPECT_FALSE(gc.handObj->activeSelf());
  EXPECT_EQ(step(), 2);
  ASSERT_TRUE(s.waitForCar(0));
  ASSERT_TRUE(s.runFor(12, [&] { return s.spot(0).Parkingsituation == CurrentParkState::IsFree; }));
  s.send(0, 0);
  ASSERT_TRUE(s.runFor(12, [&] { return s.save().Cash >= 130; }));
  EXPECT_TRUE(handAt(2));
  EXPECT_EQ(step(), 3);
  // A purchase hides it.
  s.tapSpotTag(2);
  EXPECT_FALSE(gc.handObj->activeSelf());
  EXPECT_EQ(s.save().Cash, 20);
  // A later payment that covers the next stand (10) shows position 3.
  s.save().Cash = 140;
  s.gc().increaseCash(10);
  EXPECT_TRUE(handAt(3));
  EXPECT_EQ(step(), 4);
  s.gc().decreaseCash(10);
  EXPECT_FALSE(gc.handObj->activeSelf());
  // Position 4 is the next-lot offer: while a bay is still for sale the
  // offer is hidden, and so is the hand, however much cash there is.
  s.save().Cash = 5990;
  s.gc().increaseCash(10);
  EXPECT_FALSE(gc.handObj->activeSelf());
  EXPECT_EQ(step(), 4);
  // Every bay bought: the offer shows, and the next payment points at it.
  for (const auto& spot : s.level().parkObjs)
    if (spot->Parkingsituation == CurrentParkState::NotPurchased)
      s.gc().OnDestinationPointsPurchaseClick(spot.get());
  ASSERT_TRUE(
      s.level().nextlevelPurchaseObj->GetComponent<NextLevelPurchase>()->priceObj->activeSelf());
  EXPECT_FALSE(gc.handObj->activeSelf());
  s.save().Cash = 5990;
  s.gc().increaseCash(10);
  EXPECT_TRUE(handAt(4));
  EXPECT_EQ(step(), 5);
  // Step 5: a purchase does not hide it, and nothing moves it any more.
  s.gc().decreaseCash(10);
  EXPECT_TRUE(gc.handObj->activeSelf());
  s.gc().increaseCash(10);
  EXPECT_EQ(step(), 5);
}

TEST(LotTutorial, AStepTwoTapWithEnoughCashMovesTheHandAndHidesItInTheSameTap) {
  LotScene s;
  s.open([](SaveData& save) {
    // Step 2 waits for 100 cash, and 120 is there already, so the tap on the spot can move the
    // step on without a payment.
    save.LotManagementTutorial = 2;
    save.Cash = 120;
  });
  ASSERT_TRUE(s.waitForCar(0));
  s.tapStand(0);
  s.tapSpot(0);
  // The step shows that the hand was moved on, and the next check that it was hidden afterwards.
  // In the other order the hand would stay on screen.
  EXPECT_EQ(s.save().LotManagementTutorial, 3);
  EXPECT_FALSE(s.gc().handObj->activeSelf());
}

// The stand's and the bay's steps live only as long as the scene: one shown
// but not done when the player left shows again at the next car.
TEST(LotTutorial, AHandStepLeftUndoneShowsAgainAtTheNextVisit) {
  struct Case {
    int saved, cash;
    bool handOnStand;
    int stepAfter;
  };
  for (const Case c : {Case{1, 0, true, 1}, Case{2, 0, true, 1}, Case{2, 50, false, 2}}) {
    SCOPED_TRACE("saved step " + std::to_string(c.saved) + ", cash " + std::to_string(c.cash));
    LotScene s;
    s.open([&](SaveData& save) {
      save.LotManagementTutorial = c.saved;
      save.Cash = c.cash;
    });
    ASSERT_TRUE(s.waitForCar(0));
    GameController& gc = s.gc();
    EXPECT_EQ(gc.handObj->activeSelf() && gc.handObj->transform().localPosition ==
                                              gc.moveHandPos[0]->transform().localPosition,
              c.handOnStand);
    EXPECT_EQ(gc.TutorialPanel->activeSelf(), c.handOnStand);
    EXPECT_EQ(s.save().LotManagementTutorial, c.stepAfter);
  }
}

TEST(LotTutorial, TheChosenCarGivingUpSendsTheHandBackToTheStand) {
  LotScene s;
  s.open();
  GameController& gc = s.gc();
  ASSERT_TRUE(s.waitForCar(0));
  s.tapStand(0);
  ASSERT_EQ(s.save().LotManagementTutorial, 2);
  ASSERT_TRUE(gc.handObj->activeSelf());
  // Nobody taps a bay: the car's patience runs out and it drives off.
  ASSERT_TRUE(
      s.runFor(20, [&] { return s.stand(0).CurrentStandSituation != CurrentParkState::IsFilled; }));
  EXPECT_FALSE(gc.handObj->activeSelf()) << "the hand still points at the bay with no car chosen";
  EXPECT_EQ(s.save().LotManagementTutorial, 0);
  // The next car brings it back to the stand.
  ASSERT_TRUE(s.waitForCar(0));
  EXPECT_TRUE(gc.handObj->activeSelf());
  EXPECT_EQ(gc.handObj->transform().localPosition, gc.moveHandPos[0]->transform().localPosition);
  EXPECT_EQ(s.save().LotManagementTutorial, 1);
}

TEST(LotNotification, RaisingItWithNoSubscribersDoesNothing) {
  LotScene s;
  s.open();
  NotificationList& n = GameController::onUpdateCashEventForPurchase(s.world);
  // Opening the scene subscribes its price tags, so the list is emptied first.
  n.Clear();
  n.Invoke();
  EXPECT_EQ(n.size(), 0u);
}

TEST(LotNotification, AfterLeavingAndComingBackEachTagOfTheNewSceneIsSubscribedOnce) {
  LotScene s;
  s.open();
  // One stand and four spots are for sale, one tag of each shown.
  NotificationList& n = GameController::onUpdateCashEventForPurchase(s.world);
  EXPECT_EQ(n.size(), 6u);
  // The second way loads the menu without calling home(), so the tags must be unsubscribed by the
  // end of the scene as well.
  const std::vector<std::function<void()>> waysOut = {
      [&] { s.gc().home(); },
      [&] { s.world.scenes().LoadScene(scene_names::kMainMenu); },
  };
  // The list outlives the scene, and n refers to the same one throughout. Tags left behind by the
  // old scene would make 12 after the return instead of 6.
  for (const auto& leave : waysOut) {
    leave();
    ASSERT_TRUE(s.reloaded(2));
    EXPECT_EQ(n.size(), 0u);
    s.world.scenes().LoadScene(scene_names::kLot);
    s.run.step(2);
    EXPECT_EQ(n.size(), 6u);
  }
  // A refresh writes the two visible tags only.
  s.stand(1).PriceText->text.clear();
  s.spot(3).priceText->text.clear();
  s.save().Cash = 5;
  n.Invoke();
  // The price of 10 is above the 5 in cash, so the tag is written in red. The tag of spot 3 is
  // hidden and keeps its cleared text.
  EXPECT_EQ(s.stand(1).PriceText->text, "10");
  EXPECT_EQ(s.stand(1).PriceText->color, platform::Color::red());
  EXPECT_EQ(s.spot(2).priceText->text, "10");
  EXPECT_EQ(s.spot(3).priceText->text, "");
}

TEST(LotLeaving, HomeDuringDoubleIncomeClearsTheTagsAndLoadsTheMenu) {
  LotScene s;
  s.open();
  // Set directly, so the test needs no ad networks and no video.
  s.gc().isTwoX = 2;
  s.gc().home();
  EXPECT_TRUE(s.gc().loadingScreen->activeSelf());
  // Checked before the reload is waited for, so it is home() itself that has emptied the list.
  EXPECT_EQ(GameController::onUpdateCashEventForPurchase(s.world).size(), 0u);
  ASSERT_TRUE(s.reloaded(2));
  EXPECT_EQ(s.world.scenes().activeSceneName(), scene_names::kMainMenu);
  EXPECT_EQ(GameController::instance(s.world), nullptr);
}

TEST(LotAnalytics, TheSceneReportsTheLevelStarted) {
  LotScene s;
  s.open();
  s.run.stepSeconds(1);
  // The event's name counts levels from 1, so the first level, index 0 in currentLevel, is
  // reported as 1.
  EXPECT_TRUE(s.sent("lm_startedlvl_1", "started"));
}

}  // namespace
