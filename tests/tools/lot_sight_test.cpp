// What the human model sees of the lot is what the game shows: on shipped
// lot 1 the cash label, the stands and the bays it owns with their numbers,
// each waiting car with its reward and patience, a parked car in its bay,
// and the tags for sale with their prices and colours, all read from the
// screen, agree with the game's own state; and a press meant for the lot
// is never one that the interface would take.
#include "lotbot/lot_sight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/start_point.h"
#include "lotbot/lot_bot.h"
#include "lotbot/lot_session.h"
#include "progress/save_data.h"

namespace {

using lotbot::LotEyes;
using lotbot::LotSession;
using lotbot::Sight;

LevelInfo& levelOf(LotSession& s) {
  GameController& gc = s.controller();
  return gc.allLevels[static_cast<size_t>(gc.currentLevel)];
}

// Lot 1 with its first five bays and two stands owned (its first numbered
// bay among them), a car waiting on each stand with its bar showing, and a
// car parked.
struct OpenLot {
  LotSession session{lotbot::SessionOptions{}, nullptr};
  bool ready = false;

  OpenLot() {
    if (!session.open()) return;
    LevelInfo& L = levelOf(session);
    SaveData& save = *SaveData::Instance(session.world());
    save.Cash = 100000;
    session.controller().OnstartPointsPurchase(L.standObjs[1].get());
    for (size_t i = 2; i < 5; ++i)
      session.controller().OnDestinationPointsPurchaseClick(L.parkObjs[i].get());
    // Down to 100 as a purchase would take it: the label and the tags follow.
    session.controller().decreaseCash(save.Cash - 100);
    ready = true;
  }
  CarHandler* waitingOn(size_t stand) {
    CarHandler* car = levelOf(session).standObjs[stand]->CurrentCar.get();
    return car && car->CarSituationState == CarSituationStates::CanMove && car->Fillertimer &&
                   car->Fillertimer->activeSelf()
               ? car
               : nullptr;
  }
  bool runUntil(const std::function<bool()>& done, double seconds) {
    for (double end = session.now() + seconds; session.now() < end; session.step())
      if (done()) return true;
    return done();
  }
};

TEST(LotSight, WhatIsOnTheScreenIsWhatTheGameHolds) {
  OpenLot lot;
  ASSERT_TRUE(lot.ready) << lot.session.problem();
  LotSession& s = lot.session;
  LevelInfo& L = levelOf(s);
  ASSERT_TRUE(lot.runUntil([&] { return lot.waitingOn(0) && lot.waitingOn(1); }, 20));
  LotEyes eyes(s.world());
  Sight sight = eyes.look(s.canvas());

  ASSERT_FALSE(sight.covered);
  EXPECT_EQ(sight.cash, SaveData::Instance(s.world())->Cash);
  EXPECT_EQ(sight.stands.size(), L.standObjs.size());
  EXPECT_EQ(
      std::count_if(sight.stands.begin(), sight.stands.end(), [](auto& st) { return st.owned; }),
      2);
  // The owned bays and their numbers (lot 1's fifth bay is its number 1).
  ASSERT_EQ(sight.bays.size(), 5u);
  std::multiset<int> numbers;
  for (const lotbot::SeenBay& b : sight.bays) numbers.insert(b.marking.number);
  EXPECT_EQ(numbers, (std::multiset<int>{0, 0, 0, 0, 1}));
  // Each waiting car: on its stand, its reward and its bar as the game has them.
  int waiting = 0;
  for (const lotbot::SeenCar& c : sight.cars) {
    if (!c.waiting) continue;
    ++waiting;
    const CarHandler* car = c.id->GetComponent<CarHandler>();
    ASSERT_TRUE(car);
    EXPECT_EQ(car->CarSituationState, CarSituationStates::CanMove);
    EXPECT_EQ(c.reward, car->rewardedCash);
    EXPECT_NEAR(c.patience, car->FillerImage->fillAmount, 1e-4);
    EXPECT_EQ(c.marking.number, car->CarType == Cartype::NumOne ? 1 : 0);
  }
  EXPECT_EQ(waiting, 2);
  // The tags: the next stand and the next bay, red while the cash is short.
  ASSERT_EQ(sight.tags.size(), 2u);
  for (const lotbot::SeenTag& t : sight.tags) {
    const bool stand = t.caption == "NEW STAND";
    const int price = stand ? L.standObjs[2]->StandPrice : L.parkObjs[5]->ParkPointPrice;
    EXPECT_EQ(t.price, price) << t.caption;
    EXPECT_EQ(t.red, 100 < price) << t.caption;
    // Its face takes the press meant for it; the lot does not get it.
    EXPECT_TRUE(eyes.reaches(t.rect.center(), s.canvas(), t.face));
    EXPECT_FALSE(eyes.reaches(t.rect.center(), s.canvas()));
  }

  // A car sent to the first bay stands in it: the bay is seen taken.
  CarHandler* car = lot.waitingOn(0);
  ASSERT_TRUE(car);
  const lotbot::SeenCar* seen = nullptr;
  for (const lotbot::SeenCar& c : sight.cars)
    if (c.id == &car->gameObject()) seen = &c;
  ASSERT_TRUE(seen);
  s.tap(sight.stands[static_cast<size_t>(seen->stand)].area.center());
  DestinationHandler& bay = *L.parkObjs[0];
  // The bays are seen in the order the lot lists them.
  const lotbot::ScreenRect bayArea = sight.bays[0].area;
  s.tap(bayArea.center());
  ASSERT_EQ(car->CurrentDesScript.get(), &bay) << "the tap on the bay's middle sent it there";
  ASSERT_TRUE(
      lot.runUntil([&] { return car->CarSituationState == CarSituationStates::IsParked; }, 20));
  sight = eyes.look(s.canvas());
  for (const lotbot::SeenBay& b : sight.bays) {
    if (b.area.contains(bayArea.center())) {
      EXPECT_TRUE(b.taken);
    }
  }
}

TEST(LotSight, ThePressesItAimsAtTheLotAreNotTheInterfaces) {
  OpenLot lot;
  ASSERT_TRUE(lot.ready) << lot.session.problem();
  LotSession& s = lot.session;
  LotEyes eyes(s.world());
  // The top bar's menu button (left end of the bar) is the interface's.
  const platform::Vec2 menu{70 * s.canvas().scale,
                            s.world().screen().height - 50 * s.canvas().scale};
  EXPECT_FALSE(eyes.reaches(menu, s.canvas()));
  // The middle of the lot is the lot's.
  for (const lotbot::SeenBay& b : eyes.look(s.canvas()).bays)
    EXPECT_TRUE(eyes.reaches(b.area.center(), s.canvas()));
}

// With a slip on every send, each car first goes to the bay beside the
// right one; the model sees it stay (or go) and carries on, so the cars
// still park. Lot 1's bays all take plain cars: a slip there still parks.
TEST(LotHumanModel, ItRecoversFromItsSlips) {
  lotbot::BotOptions o;
  o.player = lotbot::Player::Human;
  o.human.wrongBayOneIn = 1;
  o.maxMinutes = 1.5;
  const lotbot::BotRun r = lotbot::PlayLot(o);
  ASSERT_EQ(r.problem, "");
  EXPECT_GE(r.tally.sends, 5);
  EXPECT_GE(r.tally.wrongBays, r.tally.sends);
  EXPECT_GE(r.parked, r.tally.sends - 2);
  EXPECT_EQ(r.lost, 0);
}

}  // namespace
