// The price tags and the tutorial's hand as a player meets them, presses
// delivered as the window delivers them: a tag buys only when the press
// lands on its face, and a press beside it goes to the lot; on every
// shipped lot, at every step of its purchases in any order, before and after
// the camera moves, on a portrait and a landscape screen, each tag shows
// whole on the screen and touches no stand or bay the player owns, no other
// tag and no button of the screen, and what it sells shows whole below the
// top bar; the hand never covers the car or tag it points at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/input_touch_manager.h"
#include "lot/lot_names.h"
#include "lot/start_point.h"
#include "lot_fixture.h"
#include "platform/render.h"
#include "platform/render/ui_layout.h"
#include "scenes/lot/lot_measures.h"

namespace {

using lot_testing::LotScene;
using lot_testing::TestLot;
using platform::CanvasScale;
using platform::GameObject;
using platform::UiRect;
using platform::Vec2;
using platform::Vec3;

CanvasScale canvasOf(platform::World& world) {
  return CanvasScale::forScreen(world.screen().width, world.screen().height);
}

// The screen box (canvas pixels) of a flat rectangle on the ground.
UiRect groundBox(platform::World& world, const GameObject& o, Vec2 size) {
  const platform::Camera& camera = *platform::Camera::main(world);
  const CanvasScale canvas = canvasOf(world);
  const platform::Transform& t = o.transform();
  UiRect box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (float x : {-0.5f, 0.5f})
    for (float z : {-0.5f, 0.5f}) {
      const Vec3 s =
          camera.WorldToScreenPoint(t.position() + t.rotation() * Vec3{x * size.x, 0, z * size.y});
      box.min = glm::min(box.min, canvas.toCanvas({s.x, s.y}));
      box.max = glm::max(box.max, canvas.toCanvas({s.x, s.y}));
    }
  return box;
}

bool overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::vector<UiRect> tagFaces(const platform::UiLayout& layout) {
  std::vector<UiRect> faces;
  for (const platform::UiNode& n : layout.nodes())
    if (n.object->CompareTag(lot_names::kPurchaseButton)) faces.push_back(n.rect);
  return faces;
}

TEST(LotPriceTags, ATagBuysOnlyWhenThePressLandsOnItsFace) {
  LotScene s;
  s.open([](SaveData& save) { save.Cash = 10; });
  const CanvasScale canvas = canvasOf(s.world);
  const platform::UiLayout layout = platform::UiLayout::Build(s.world, canvas);
  UiRect face;
  for (const platform::UiNode& n : layout.nodes())
    if (n.object->CompareTag(lot_names::kPurchaseButton) &&
        n.object->parent() == s.stand(1).priceObj.get())
      face = n.rect;
  ASSERT_GT(face.size().x, 0);
  // Just beside the face on each side: nothing is bought.
  const Vec2 c = face.center();
  const float gap = 4;
  for (Vec2 beside : {Vec2{face.min.x - gap, c.y}, Vec2{face.max.x + gap, c.y},
                      Vec2{c.x, face.min.y - gap}, Vec2{c.x, face.max.y + gap}})
    s.tapScreen(canvas.toScreen(beside));
  EXPECT_EQ(s.save().Cash, 10);
  EXPECT_EQ(s.stand(1).CurrentStandSituation, CurrentParkState::NotPurchased);
  // Just inside its edge: the stand is bought.
  s.tapScreen(canvas.toScreen({face.min.x + gap, face.min.y + gap}));
  EXPECT_EQ(s.save().Cash, 0);
  EXPECT_EQ(s.stand(1).CurrentStandSituation, CurrentParkState::IsFree);
}

TEST(LotPriceTags, APressOnAStandBesideATagSelectsTheStand) {
  LotScene s;
  s.open([](SaveData& save) { save.Cash = 10; });
  ASSERT_TRUE(s.waitForCar(0));
  // Every point of the owned stand's pad that no tag covers selects it.
  const UiRect pad = groundBox(s.world, s.stand(0).gameObject(), kStandPad);
  const CanvasScale canvas = canvasOf(s.world);
  for (float fx : {0.1f, 0.5f, 0.9f})
    for (float fy : {0.1f, 0.5f, 0.9f}) {
      s.input().CurrentPoint = nullptr;
      s.tapScreen(canvas.toScreen(pad.min + pad.size() * Vec2{fx, fy}));
      EXPECT_EQ(s.input().CurrentPoint.get(), &s.stand(0)) << fx << ", " << fy;
    }
  EXPECT_EQ(s.save().Cash, 10) << "a press on the stand bought something";
}

// The screen box of the top bar, canvas pixels.
UiRect topBarOf(const platform::UiLayout& layout) {
  for (const platform::UiNode& n : layout.nodes())
    if (n.object->name == "TopBar") return n.rect;
  return {};
}

// Where tags are laid out and what they must keep clear of, on one screen;
// with `whole`, what each tag sells shows whole as well, below the top bar.
void checkTags(LotScene& s, const std::string& when, bool whole) {
  const CanvasScale canvas = canvasOf(s.world);
  const platform::UiLayout layout = platform::UiLayout::Build(s.world, canvas);
  const std::vector<UiRect> faces = tagFaces(layout);
  std::vector<UiRect> keepClear, forSale;
  for (const auto& stand : s.level().standObjs)
    if (stand->CurrentStandSituation != CurrentParkState::NotPurchased)
      keepClear.push_back(groundBox(s.world, stand->gameObject(), kStandPad));
    else if (stand->priceObj->activeSelf())
      forSale.push_back(groundBox(s.world, stand->gameObject(), kStandPad));
  for (const auto& spot : s.level().parkObjs)
    if (spot->Parkingsituation != CurrentParkState::NotPurchased)
      keepClear.push_back(groundBox(s.world, spot->gameObject(), kBay));
    else if (spot->priceObj->activeSelf())
      forSale.push_back(groundBox(s.world, spot->gameObject(), kBay));
  for (const char* widget : {"TopBar", "TwoXButton"})
    for (const platform::UiNode& n : layout.nodes())
      if (n.object->name == widget) keepClear.push_back(n.rect);
  for (size_t i = 0; i < faces.size(); ++i) {
    const UiRect& f = faces[i];
    SCOPED_TRACE(when + ", tag " + std::to_string(i));
    EXPECT_GE(f.min.x, 0);
    EXPECT_GE(f.min.y, 0);
    EXPECT_LE(f.max.x, canvas.size.x);
    EXPECT_LE(f.max.y, canvas.size.y);
    for (const UiRect& r : keepClear) EXPECT_FALSE(overlap(f, r));
    for (size_t j = i + 1; j < faces.size(); ++j) EXPECT_FALSE(overlap(f, faces[j]));
  }
  if (!whole) return;
  const float below = topBarOf(layout).min.y;
  for (const UiRect& r : forSale) {
    SCOPED_TRACE(when + ": a stand or bay for sale at " + std::to_string(r.min.x) + ".." +
                 std::to_string(r.max.x) + " x " + std::to_string(r.min.y) + ".." +
                 std::to_string(r.max.y));
    EXPECT_GE(r.min.x, 0);
    EXPECT_LE(r.max.x, canvas.size.x);
    EXPECT_GE(r.min.y, 0);
    EXPECT_LE(r.max.y, below);
  }
}

// The next stand and the next bay for sale, if any.
struct Offer {
  StartPoint* stand = nullptr;
  DestinationHandler* spot = nullptr;
};

Offer offerOf(LotScene& s) {
  Offer o;
  for (const auto& st : s.level().standObjs)
    if (!o.stand && st->priceObj->activeSelf()) o.stand = st.get();
  for (const auto& sp : s.level().parkObjs)
    if (!o.spot && sp->priceObj->activeSelf()) o.spot = sp.get();
  return o;
}

// The orders a player may buy in: the cheaper of the next stand and the
// next bay, as the model of a person does; every stand first, so that each
// is bought before the camera moves; every bay first.
enum class Order { Cheapest, StandsFirst, BaysFirst };

// Buys the next thing in `order`; false when nothing is for sale.
bool buyNext(LotScene& s, Order order) {
  const Offer o = offerOf(s);
  if (!o.stand && !o.spot) return false;
  bool stand = !o.spot;
  if (o.stand && o.spot)
    stand = order == Order::StandsFirst ||
            (order == Order::Cheapest && o.stand->StandPrice <= o.spot->ParkPointPrice);
  if (stand)
    s.gc().OnstartPointsPurchase(o.stand);
  else
    s.gc().OnDestinationPointsPurchaseClick(o.spot);
  return true;
}

struct ScreenSize {
  int width, height;
};

TEST(LotPriceTags, OnEveryShippedLotTheTagsShowWholeAndCoverNothingThePlayerTaps) {
  for (ScreenSize screen : {ScreenSize{540, 960}, ScreenSize{960, 540}})
    for (Order order : {Order::Cheapest, Order::StandsFirst, Order::BaysFirst})
      for (int lot = 1; lot <= 5; ++lot) {
        LotScene s;
        s.useShippedLevels();
        s.world.screen().width = screen.width;
        s.world.screen().height = screen.height;
        s.world.screen().safeArea = {0, 0, static_cast<float>(screen.width),
                                     static_cast<float>(screen.height)};
        s.open([lot](SaveData& save) {
          save.LotManagementLevel = lot;
          save.Cash = 1000000;
        });
        ASSERT_EQ(s.gc().currentLevel, lot - 1);
        // The double-income offer is laid out where it would show.
        s.gc().twoXButton->SetActive(true);
        const std::string where =
            "lot " + std::to_string(lot) + " on " + std::to_string(screen.width) + "x" +
            std::to_string(screen.height) + ", order " + std::to_string(static_cast<int>(order));
        int step = 0;
        do {
          s.run.step();
          checkTags(s, where + ", step " + std::to_string(step) + " before the camera moves on",
                    false);
          // After the camera's move (1.5 s): what is for sale shows whole too.
          s.run.stepSeconds(1.6);
          checkTags(s, where + ", step " + std::to_string(step), true);
          ++step;
        } while (buyNext(s, order));
        EXPECT_TRUE(s.level().nextlevelPurchaseObj->activeSelf()) << where;
      }
}

// The car `o` belongs to, if any.
const CarHandler* carOf(const GameObject* o) {
  for (; o; o = o->parent())
    if (const auto* car = o->GetComponent<CarHandler>()) return car;
  return nullptr;
}

// A waiting car's reward and patience bar may reach over a neighbouring
// stand's tag by a few pixels: the tag is drawn over them, so that the face
// a press buys through is the face the player sees whole.
TEST(LotPriceTags, TagsAreDrawnOverTheCarsRewardsAndBars) {
  LotScene s;
  s.useShippedLevels();
  s.open([](SaveData& save) { save.LotManagementTutorial = 5; });
  ASSERT_TRUE(s.waitForCar(0));
  // Its bar shows once the grace time is over.
  s.run.stepSeconds(3);
  const platform::UiLayout layout = platform::UiLayout::Build(s.world, canvasOf(s.world));
  int lastCarWidget = -1, firstFace = static_cast<int>(layout.nodes().size());
  for (size_t i = 0; i < layout.nodes().size(); ++i) {
    const GameObject* o = layout.nodes()[i].object;
    if (carOf(o)) lastCarWidget = static_cast<int>(i);
    if (o->CompareTag(lot_names::kPurchaseButton))
      firstFace = std::min(firstFace, static_cast<int>(i));
  }
  ASSERT_GE(lastCarWidget, 0) << "the waiting car shows no reward";
  ASSERT_LT(firstFace, static_cast<int>(layout.nodes().size())) << "no tag is shown";
  EXPECT_LT(lastCarWidget, firstFace) << "a car's reward or bar is drawn over a tag";
}

// The screen box (canvas pixels) of a car's body.
UiRect carBox(platform::World& world, const CarHandler& car) {
  const platform::Camera& camera = *platform::Camera::main(world);
  const CanvasScale canvas = canvasOf(world);
  const platform::Transform& t = car.transform();
  UiRect box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  // A van's size, the largest body, metres.
  const Vec3 half{1.0f, 2.1f, 2.4f};
  for (float x : {-1.0f, 1.0f})
    for (float y : {0.0f, 1.0f})
      for (float z : {-1.0f, 1.0f}) {
        const Vec3 s = camera.WorldToScreenPoint(
            t.position() + t.rotation() * Vec3{x * half.x, y * half.y, z * half.z});
        box.min = glm::min(box.min, canvas.toCanvas({s.x, s.y}));
        box.max = glm::max(box.max, canvas.toCanvas({s.x, s.y}));
      }
  return box;
}

UiRect rectOf(LotScene& s, const GameObject* o) {
  const platform::UiLayout layout = platform::UiLayout::Build(s.world, canvasOf(s.world));
  const int i = layout.indexOf(o);
  return i < 0 ? UiRect{} : layout.nodes()[static_cast<size_t>(i)].rect;
}

const GameObject* faceOf(const GameObject& priceObj) {
  for (const GameObject* child : priceObj.children())
    if (child->CompareTag(lot_names::kPurchaseButton)) return child;
  return nullptr;
}

TEST(LotPriceTags, TheTutorialsHandPointsAtTheCarAndTheTagsWithoutCoveringThem) {
  LotScene s;
  s.useShippedLevels();
  s.open();
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  GameController& gc = s.gc();
  ASSERT_TRUE(gc.handObj->activeSelf());
  const UiRect hand = rectOf(s, gc.handObj.get());
  const UiRect body = carBox(s.world, *car);
  EXPECT_FALSE(overlap(hand, body)) << "the hand covers the car it points at";
  // Its fingertip (the top of the hand) is just inside the stand's near edge.
  const UiRect pad = groundBox(s.world, s.stand(0).gameObject(), kStandPad);
  EXPECT_GT(hand.max.y, pad.min.y);
  EXPECT_LT(hand.max.y, pad.min.y + 8);
  EXPECT_GT(hand.center().x, pad.min.x);
  EXPECT_LT(hand.center().x, pad.max.x);

  // Steps 2 and 3 point at the first bay's and the first stand's tags.
  for (int step : {2, 3}) {
    s.save().LotManagementTutorial = step;
    s.save().Cash = 1000;
    gc.moveShowHandToPos();
    s.run.step();
    const GameObject* priceObj = step == 2 ? s.spot(2).priceObj.get() : s.stand(1).priceObj.get();
    const UiRect face = rectOf(s, faceOf(*priceObj));
    const UiRect handNow = rectOf(s, gc.handObj.get());
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_FALSE(overlap(handNow, face))
        << handNow.min.x << "," << handNow.min.y << " " << handNow.max.x << "," << handNow.max.y
        << " vs " << face.min.x << "," << face.min.y << " " << face.max.x << "," << face.max.y;
    EXPECT_NEAR(handNow.max.y, face.min.y, 6) << "the fingertip touches the tag's lower edge";
    EXPECT_NEAR(handNow.center().x, face.center().x, 2);
  }

  // Step 4 points at the next-lot offer once it shows: every bay bought, the
  // camera moved on since the lot opened.
  s.save().Cash = 1000000;
  for (const auto& spot : s.level().parkObjs)
    if (spot->Parkingsituation == CurrentParkState::NotPurchased)
      gc.OnDestinationPointsPurchaseClick(spot.get());
  s.run.stepSeconds(1.6);
  s.save().LotManagementTutorial = 4;
  gc.moveShowHandToPos();
  s.run.step();
  ASSERT_TRUE(gc.handObj->activeSelf());
  const UiRect offer = rectOf(s, faceOf(*s.level().nextlevelPurchaseObj));
  const UiRect handAtOffer = rectOf(s, gc.handObj.get());
  // The fingertip at the offer's lower edge (to a pixel), not over it.
  EXPECT_LE(handAtOffer.max.y, offer.min.y + 1) << "the hand covers the offer";
  EXPECT_NEAR(handAtOffer.max.y, offer.min.y, 6) << "the fingertip is off the offer's lower edge";
  EXPECT_NEAR(handAtOffer.center().x, offer.center().x, 2);
}

// A new player taps the hand itself. On the shipped first lot, from a fresh
// tutorial: a press on the hand's middle does what its line asks at each
// step, and a press that does nothing keeps the hand and its line.
TEST(LotPriceTags, APressOnTheHandDoesWhatItPointsAtAndAMistakeKeepsIt) {
  LotScene s;
  s.useShippedLevels();
  s.open();
  GameController& gc = s.gc();
  CarHandler* car = s.waitForCar(0);
  ASSERT_TRUE(car);
  const CanvasScale canvas = canvasOf(s.world);
  auto pressHand = [&] { s.tapScreen(canvas.toScreen(rectOf(s, gc.handObj.get()).center())); };
  auto guided = [&] { return gc.handObj->activeSelf() && gc.TutorialPanel->activeSelf(); };
  ASSERT_TRUE(guided());
  // A press on a bay with no car chosen does nothing, and the hand stays.
  s.tapSpot(0);
  EXPECT_TRUE(guided());
  EXPECT_EQ(s.save().LotManagementTutorial, 1);
  // The hand on the stand: a press on it chooses the stand's car.
  pressHand();
  EXPECT_EQ(s.input().CurrentPoint.get(), &s.stand(0));
  EXPECT_EQ(s.save().LotManagementTutorial, 2);
  ASSERT_TRUE(guided());
  // A bay that refuses the car (a numbered car, a plain bay) keeps the hand on the bay.
  car->CarType = Cartype::NumOne;
  s.tapSpot(1);
  EXPECT_EQ(s.stand(0).CurrentStandSituation, CurrentParkState::IsFilled);
  EXPECT_TRUE(guided());
  car->CarType = Cartype::simple;
  // The hand on the bay: a press on it sends the car.
  pressHand();
  EXPECT_EQ(s.stand(0).CurrentStandSituation, CurrentParkState::IsFree);
  EXPECT_EQ(car->CarSituationState, CarSituationStates::Movning);
  EXPECT_FALSE(gc.handObj->activeSelf());
  // The tag steps: the hand shows once the cash covers the price, and a
  // press on it buys.
  const int bayPrice = s.spot(2).ParkPointPrice;
  s.save().Cash = bayPrice - 2;
  gc.increaseCash(1);
  EXPECT_FALSE(gc.handObj->activeSelf()) << "the hand points at a tag the player cannot buy";
  gc.increaseCash(1);
  s.run.step();
  ASSERT_TRUE(guided());
  pressHand();
  EXPECT_EQ(s.spot(2).Parkingsituation, CurrentParkState::IsFree);
  EXPECT_EQ(s.save().Cash, 0);
  EXPECT_FALSE(gc.handObj->activeSelf());
  s.save().Cash = s.stand(1).StandPrice - 1;
  gc.increaseCash(1);
  s.run.step();
  ASSERT_TRUE(guided());
  pressHand();
  EXPECT_TRUE(s.stand(1).isUnlocked);
  EXPECT_EQ(s.save().Cash, 0);
}

// A player with cash from the shop buys the first bay for sale (and the
// first stand) before the hand comes to their tags: the hand never points
// at what they own, a press on it never buys the bay or stand after them,
// elsewhere, and a step not bought ahead still shows.
TEST(LotPriceTags, TheHandSkipsATagBoughtBeforeItCameAndNeverBuysElsewhere) {
  for (const bool standToo : {true, false}) {
    SCOPED_TRACE(standToo ? "bay and stand bought ahead" : "bay bought ahead");
    LotScene s;
    s.useShippedLevels();
    s.open();
    GameController& gc = s.gc();
    ASSERT_TRUE(s.waitForCar(0));
    const CanvasScale canvas = canvasOf(s.world);
    auto pressHand = [&] { s.tapScreen(canvas.toScreen(rectOf(s, gc.handObj.get()).center())); };
    s.save().Cash = 1000;
    gc.OnDestinationPointsPurchaseClick(&s.spot(2));
    if (standToo) gc.OnstartPointsPurchase(&s.stand(1));
    ASSERT_EQ(s.spot(2).Parkingsituation, CurrentParkState::IsFree);
    // The hand chooses the car and sends it.
    pressHand();
    pressHand();
    ASSERT_FALSE(gc.handObj->activeSelf());
    const int cash = s.save().Cash;
    gc.increaseCash(1);
    s.run.step();
    if (standToo) {
      // Both tag steps are done; the offer waits.
      EXPECT_FALSE(gc.handObj->activeSelf()) << "the hand points at a stand the player owns";
      s.input().onTutorialHand();
      gc.increaseCash(1);
      s.run.step();
      EXPECT_FALSE(gc.handObj->activeSelf());
      EXPECT_EQ(s.save().LotManagementTutorial, 4);
      EXPECT_FALSE(s.stand(2).isUnlocked);
      EXPECT_EQ(s.save().Cash, cash + 2);
    } else {
      ASSERT_TRUE(gc.handObj->activeSelf()) << "the stand's step shows";
      pressHand();
      EXPECT_TRUE(s.stand(1).isUnlocked);
    }
    EXPECT_NE(s.spot(3).Parkingsituation, CurrentParkState::IsFree);
  }
}

}  // namespace
