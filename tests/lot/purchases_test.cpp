// Buying the next stand, the next spot and the next lot level.
#include <gtest/gtest.h>

#include "frontend/scene_names.h"
#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/next_level_purchase.h"
#include "lot/start_point.h"
#include "lot/start_stand_handler.h"
#include "lot_fixture.h"

namespace {

using lot_testing::LotScene;
using lot_testing::TestLot;

// A price is met when cash is equal to it, not only above it: stand 1 costs 10 and the save holds
// exactly 10. The purchase also moves the price tag along, since stand 1 hides its own and stand 2
// shows one in its place.
TEST(LotPurchases, CashEqualToThePriceBuysAndLeavesNothing) {
  LotScene s;
  s.open([](SaveData& save) { save.Cash = 10; });
  s.tapStandTag(1);
  EXPECT_EQ(s.save().Cash, 0);
  EXPECT_EQ(s.stand(1).CurrentStandSituation, CurrentParkState::IsFree);
  EXPECT_TRUE(s.stand(1).BorderLinesToEnable->activeSelf());
  EXPECT_FALSE(s.stand(1).priceObj->activeSelf());
  EXPECT_TRUE(s.stand(2).priceObj->activeSelf());
  // Read back from disk, so the purchase must have been saved and not just changed in memory. The
  // stored stand count goes from one owned stand to two.
  const SaveData file = s.fromFile();
  EXPECT_EQ(file.Cash, 0);
  EXPECT_EQ((*file.ParkingLotLevelData)[0].StartStandsToAvtive, 2);
  // Event names count from one while the fixture's indexes count from zero: `_1_2` is lot level 1
  // and the stand at index 1.
  s.run.stepSeconds(1);
  EXPECT_TRUE(s.sent("standlotpurchased_1_2", "standpointpurchased"));
}

TEST(LotPurchases, ShortOfCashAPressDoesNothingAndTheTagIsRed) {
  LotScene s;
  s.open([](SaveData& save) { save.Cash = 9; });
  s.run.stepSeconds(1.1);
  EXPECT_EQ(s.spot(2).priceText->color, platform::Color::red());
  s.tapSpotTag(2);
  EXPECT_EQ(s.save().Cash, 9);
  EXPECT_EQ(s.spot(2).Parkingsituation, CurrentParkState::NotPurchased);
}

TEST(LotPurchases, ABoughtStandGetsACarAtTheNextPass) {
  LotScene s;
  s.open([](SaveData& save) { save.Cash = 10; });
  s.tapStandTag(1);
  EXPECT_TRUE(s.waitForCar(1, 8));
}

TEST(LotPurchases, TheLastStandLeavesNoStandTagAndTheLastSpotShowsTheNextLevelAtOnce) {
  LotScene s;
  // Six purchases follow, stands 1 and 2 and spots 2 to 5. They cost 60 together, so 65 leaves 5,
  // which is short of the next level's price of 10 and makes its tag red.
  s.open([](SaveData& save) { save.Cash = 65; });
  s.tapStandTag(1);
  s.tapStandTag(2);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(s.stand(i).priceObj->activeSelf());
  for (size_t i = 2; i < 6; ++i) s.tapSpotTag(i);
  EXPECT_EQ(s.save().Cash, 5);
  platform::GameObject* offer = s.level().nextlevelPurchaseObj.get();
  EXPECT_TRUE(offer->activeSelf());
  auto* next = offer->GetComponent<NextLevelPurchase>();
  EXPECT_EQ(next->PriceText->text, "10");
  EXPECT_EQ(next->PriceText->color, platform::Color::red());
  s.save().Cash = 10;
  // Cash was set directly, with no purchase to announce it, so the event is raised by hand to make
  // the tag compare again. 10 against a price of 10 is enough, hence white.
  GameController::onUpdateCashEventForPurchase(s.world).Invoke();
  EXPECT_EQ(next->PriceText->color, platform::Color::white());
}

TEST(LotPurchases, ReachingTheThresholdsSwitchesNumberedAndSpecialCarsOnInTheScene) {
  LotLevelAsset a = TestLot();
  a.spots[2].number = Destinationtype::NumOne;
  a.spots[3].number = Destinationtype::NumTwo;
  a.spots[3].special = Destinationtype::PetrolPump;
  // The three thresholds count owned spots. The lot opens with spots 0 and 1 owned, so buying spot
  // 2 makes three and changes nothing, while buying spot 3 makes four and reaches them all.
  a.startPlacingNumCars = 4;
  a.startPlacingOtherCars = 4;
  a.MoveCamToNextPos = 4;
  a.NumCars = {2, 40};
  a.PetrolPumpCars = {1, 60};
  LotScene s({a});
  s.open([](SaveData& save) { save.Cash = 100; });
  s.tapSpotTag(2);
  EXPECT_FALSE(s.stands().startPlacingNumCars);
  EXPECT_EQ(s.gc().CamAni->playCount(), 0);
  s.tapSpotTag(3);
  EXPECT_TRUE(s.stands().startPlacingNumCars);
  EXPECT_TRUE(s.stands().startPlacingOtherCars);
  // The numbered list holds zero-based numbers, NumOne as 0 and NumTwo as 1, whereas the special
  // list holds 15 for the petrol pump.
  EXPECT_EQ(s.stands().numCountList, (std::vector<int>{0, 1}));
  EXPECT_EQ(s.stands().otherAllTypeofPointList, (std::vector<int>{15}));
  EXPECT_EQ(s.gc().CamAni->currentState(), "CamAni");
  s.tapSpotTag(4);
  EXPECT_EQ(s.gc().CamAni->playCount(), 2) << "played again at every later purchase";
}

TEST(LotPurchases, TheNextLevelIsBoughtOnceAndStartsFromItsStartingOrSavedCounts) {
  LotLevelAsset second = TestLot(4, 6);
  second.nbrOfActiveStands = 2;
  // The first level has just two spots, both owned from the start, so its next-level offer is
  // already showing when the scene opens.
  LotScene s({TestLot(3, 2), second});
  s.open([](SaveData& save) { save.Cash = 100; });
  ASSERT_TRUE(s.level().nextlevelPurchaseObj->activeSelf());
  s.tapNextLevel();
  // A second press while the new level loads buys nothing.
  s.tapNextLevel();
  EXPECT_EQ(s.save().LotManagementLevel, 2);
  EXPECT_EQ(s.save().Cash, 90);
  ASSERT_TRUE(s.reloaded());
  s.run.step(2);
  // `currentLevel` counts from zero and the saved `LotManagementLevel` from one, so the same level
  // reads 1 here and 2 in the save.
  EXPECT_EQ(s.gc().currentLevel, 1);
  EXPECT_EQ(s.stand(1).CurrentStandSituation, CurrentParkState::IsFree);
  EXPECT_EQ(s.stand(2).CurrentStandSituation, CurrentParkState::NotPurchased);
  s.run.stepSeconds(1);
  EXPECT_TRUE(s.sent("nextlvlpurchased_2", "nextpurchased"));
  EXPECT_TRUE(s.sent("lm_startedlvl_2", "started"));
  // A spot bought on lot level 2.
  s.tapSpotTag(2);
  s.run.stepSeconds(1);
  EXPECT_TRUE(s.sent("parklotpurchased_2_3", "parkpointpurchased"));
  // Past the last level: level 1 again, as it was left.
  s.save().Cash = 1000;
  // With spot 2 bought above, these three complete the six spots of level 2, which brings up its
  // next-level offer.
  for (size_t i = 3; i < 6; ++i) s.tapSpotTag(i);
  s.tapNextLevel();
  ASSERT_TRUE(s.reloaded());
  s.run.step(2);
  EXPECT_EQ(s.gc().currentLevel, 0);
  EXPECT_EQ(s.save().LotManagementLevel, 1);
  EXPECT_TRUE(s.level().nextlevelPurchaseObj->activeSelf());
}

}  // namespace
