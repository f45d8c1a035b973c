/*
 * Each frame, play() lets act() try a purchase and then, if none was made, send one car. Decisions
 * come straight from the game's objects, but every effect goes through a tap at a screen point, so
 * a target with no such point is passed over. The time of the next allowed turn is the only state
 * kept between frames.
 */
#include "lotbot/perfect_player.h"

#include <optional>

#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/lot_names.h"
#include "lot/next_level_purchase.h"
#include "lot/parked_lot_handler.h"
#include "lot/start_point.h"
#include "lotbot/lot_session.h"
#include "platform/render.h"
#include "progress/save_data.h"

namespace lotbot {
namespace {

using platform::Vec2;
using platform::Vec3;

// Heights above a stand and a spot that a tap aims at, metres.
constexpr float kStandTapHeight = 1;
constexpr float kSpotTapHeight = 0.5f;

// How well a free spot suits a car: lower is better; negative never.
int fit(const CarHandler& car, const DestinationHandler& spot) {
  // Any negative score drops the spot in sendOne(), whatever else is free.
  if (spot.Parkingsituation != CurrentParkState::IsFree) return -1;
  if (!ParkedLotHandler::Accepts(car.CarType, spot)) return -1;
  if (car.CarType != Cartype::simple) return 0;
  // A simple car takes a plain bay first, keeping the typed ones for their cars.
  const bool typed = spot.Destinationtype != Destinationtype::None ||
                     spot.SecondryDestinationtype != Destinationtype::None;
  return typed ? 1 : 0;
}

// Where a player would touch `at`, if it is on the screen at all.
std::optional<Vec2> onScreen(LotSession& s, Vec3 at) {
  platform::Camera* cam = platform::Camera::main(s.world());
  const Vec3 p = cam ? cam->WorldToScreenPoint(at) : Vec3{-1, -1, -1};
  const platform::Screen& screen = s.world().screen();
  if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > screen.width || p.y > screen.height)
    return std::nullopt;
  return Vec2{p.x, p.y};
}

// The centre of the face of the price tag `priceObj`, when it shows.
std::optional<Vec2> faceOf(LotSession& s, const platform::GameObject& priceObj) {
  // Node rectangles are in canvas units, hence toScreen() before the point can be tapped.
  const platform::UiLayout layout = platform::UiLayout::Build(s.world(), s.canvas());
  for (const platform::UiNode& n : layout.nodes())
    if (n.object->CompareTag(lot_names::kPurchaseButton) && n.object->parent() == &priceObj)
      return s.canvas().toScreen(n.rect.center());
  return std::nullopt;
}

// Takes the first item in list order whose price tag is showing, not the cheapest; null entries
// are skipped.
template <class T>
T* nextForSale(const std::vector<platform::Ref<T>>& list) {
  for (const auto& item : list)
    if (item && item->priceObj && item->priceObj->activeInHierarchy()) return item.get();
  return nullptr;
}

bool tapFace(LotSession& s, const platform::GameObject* priceObj) {
  auto at = priceObj ? faceOf(s, *priceObj) : std::nullopt;
  if (at) s.tap(*at);
  return at.has_value();
}

}  // namespace

void PerfectPlayer::play(LotSession& session) {
  const double now = session.world().time().time;
  if (now < nextTap_ || !act(session)) return;
  // Set only after a turn that tapped, so an idle turn is retried next frame. A turn ending at
  // 10.0 s with a 0.5 s reaction blocks play until 10.5 s.
  nextTap_ = session.world().time().time + options_.reactionSeconds;
}

bool PerfectPlayer::act(LotSession& s) {
  return (options_.buys && buy(s)) || sendOne(s);
}

bool PerfectPlayer::buy(LotSession& s) {
  GameController& gc = s.controller();
  LevelInfo& L = gc.allLevels[static_cast<size_t>(gc.currentLevel)];
  const int cash = SaveData::Instance(s.world())->Cash;
  StartPoint* stand = nextForSale(L.standObjs);
  DestinationHandler* spot = nextForSale(L.parkObjs);
  // -1 marks "none for sale"; the pointer tests below keep it from counting as an affordable
  // price.
  const int standPrice = stand ? stand->StandPrice : -1;
  const int spotPrice = spot ? spot->ParkPointPrice : -1;
  // The cheaper of the two first, so neither waits on the other.
  const bool standFirst = !spot || standPrice <= spotPrice;
  if (stand && cash >= standPrice && standFirst && tapFace(s, stand->priceObj.get())) return true;
  // With a stand at 100, a spot at 60 and cash of 80, the line above fails and the spot is bought
  // here.
  if (spot && cash >= spotPrice && tapFace(s, spot->priceObj.get())) return true;
  // Reached with a cheaper, affordable spot only when that spot's tag had no face to tap.
  if (stand && cash >= standPrice && tapFace(s, stand->priceObj.get())) return true;
  platform::GameObject* offer = L.nextlevelPurchaseObj.get();
  return !stand && offer && offer->activeInHierarchy() &&
         cash >= offer->GetComponent<NextLevelPurchase>()->nextLevelPrice && tapFace(s, offer);
}

bool PerfectPlayer::sendOne(LotSession& s) {
  GameController& gc = s.controller();
  LevelInfo& L = gc.allLevels[static_cast<size_t>(gc.currentLevel)];
  for (const auto& stand : L.standObjs) {
    CarHandler* car = stand ? stand->CurrentCar.get() : nullptr;
    if (!car || car->CarSituationState != CarSituationStates::CanMove) continue;
    DestinationHandler* best = nullptr;
    int bestFit = 0;
    for (const auto& spot : L.parkObjs) {
      const int f = spot ? fit(*car, *spot) : -1;
      // Strictly less, so the earliest of equal spots wins: scores 1, 0, 0 pick the second.
      if (f >= 0 && (!best || f < bestFit)) {
        best = spot.get();
        bestFit = f;
      }
    }
    if (!best) continue;
    auto standAt = onScreen(s, stand->transform().position() + Vec3{0, kStandTapHeight, 0});
    auto spotAt = onScreen(s, best->transform().position() + Vec3{0, kSpotTapHeight, 0});
    // Both points are needed before the first tap; otherwise a stand could be tapped with no spot
    // to follow.
    if (!standAt || !spotAt) continue;
    // Stand first, then spot, in one turn: the reaction pause separates sends, not these two taps.
    s.tap(*standAt);
    s.tap(*spotAt);
    return true;
  }
  return false;
}

}  // namespace lotbot
