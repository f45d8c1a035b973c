/*
 * Two activities share one component. Start launches play(), a coroutine that sleeps, asks
 * nextSend() for a waiting car and a bay that are both in view, and queues touches on them, so a
 * send travels through the input queue instead of calling the handlers. Update separately records
 * one car count per frame, and the maximum and median are worked out from that record on request.
 */
#include "app/autoplay/lot_player.h"

#include <algorithm>

#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/parked_lot_handler.h"
#include "lot/start_point.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/world.h"

namespace {

using platform::Vec2;
using platform::Vec3;

// Heights above a stand and a bay that a tap aims at, metres.
constexpr float kStandTapHeight = 1;
constexpr float kBayTapHeight = 0.5f;

bool Typed(const DestinationHandler& bay) {
  return bay.Destinationtype != Destinationtype::None ||
         bay.SecondryDestinationtype != Destinationtype::None;
}

}  // namespace

void LotPlayer::Start() {
  StartCoroutine(play());
}

void LotPlayer::Update() {
  int cars = 0;
  for (CarHandler* car : world().FindObjectsOfType<CarHandler>())
    if (car->CarSituationState != CarSituationStates::IsFreenNow) ++cars;
  cars_.push_back(cars);
}

int LotPlayer::mostCarsAtOnce() const {
  return cars_.empty() ? 0 : *std::max_element(cars_.begin(), cars_.end());
}

int LotPlayer::medianCars() const {
  if (cars_.empty()) return 0;
  std::vector<int> sorted = cars_;
  // The copy is needed because nth_element reorders its input. An even number of frames gives the
  // upper middle value: counts 2, 4, 6, 8 take index 4 / 2 = 2, which is 6.
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2),
                   sorted.end());
  return sorted[sorted.size() / 2];
}

std::optional<Vec2> LotPlayer::onScreen(Vec3 at) {
  platform::Camera* cam = platform::Camera::main(world());
  if (!cam) return std::nullopt;
  const Vec3 s = cam->WorldToScreenPoint(at);
  const platform::Screen& screen = world().screen();
  if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > screen.width || s.y > screen.height)
    return std::nullopt;
  return Vec2{s.x, s.y};
}

std::optional<LotPlayer::Send> LotPlayer::nextSend() {
  GameController* gc = GameController::instance(world());
  // The negative check must come before the cast below, where -1 would become a huge index.
  if (!gc || gc->currentLevel < 0 || gc->currentLevel >= static_cast<int>(gc->allLevels.size()))
    return std::nullopt;
  const LevelInfo& level = gc->allLevels[static_cast<size_t>(gc->currentLevel)];
  // The first stand in list order that gives a complete send wins. One without an accepting bay,
  // or with a tap point off the screen, is passed over and the search goes on.
  for (const auto& stand : level.standObjs) {
    CarHandler* car = stand ? stand->CurrentCar.get() : nullptr;
    if (!car || car->CarSituationState != CarSituationStates::CanMove) continue;
    const DestinationHandler* best = nullptr;
    for (const auto& bay : level.parkObjs) {
      if (!bay || bay->Parkingsituation != CurrentParkState::IsFree ||
          !ParkedLotHandler::Accepts(car->CarType, *bay))
        continue;
      // A plain car takes a plain bay first, keeping the typed ones free.
      if (!best || (Typed(*best) && !Typed(*bay))) best = bay.get();
    }
    if (!best) continue;
    auto standAt = onScreen(stand->transform().position() + Vec3{0, kStandTapHeight, 0});
    auto bayAt = onScreen(best->transform().position() + Vec3{0, kBayTapHeight, 0});
    if (standAt && bayAt) return Send{*standAt, *bayAt};
  }
  return std::nullopt;
}

platform::Sequence LotPlayer::play() {
  using Kind = platform::PointerEvent::Kind;
  while (true) {
    // Waiting at the top of the loop lets the continue below suspend again; otherwise a lot with
    // nothing to send would spin within one frame.
    co_await platform::WaitForSeconds{reactionSeconds};
    const std::optional<Send> send = nextSend();
    if (!send) continue;
    // Each touch on a frame of its own, as a finger would.
    for (Vec2 at : {send->stand, send->bay})
      for (Kind kind : {Kind::TouchBegin, Kind::TouchEnd}) {
        world().input().queue({kind, at, 0});
        co_await platform::NextFrame{};
      }
    ++sent_;
  }
}
