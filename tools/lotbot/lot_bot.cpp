/*
 * Runs a lot scene without a display and plays it through touches at screen points, so purchases
 * and sends go through the game's own input. The save is prepared first, then the scene is built
 * from it, and a loop alternates between observing and acting. Each pass records cash when due,
 * compares car states with those last seen, checks whether the save has moved to another level,
 * and then either taps or advances one step. Results gather in one BotRun, which is returned on
 * failure as well.
 */
#include "lotbot/lot_bot.h"

#include <algorithm>
#include <map>
#include <optional>

#include "frontend/scene_names.h"
#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/lot_asset_list.h"
#include "lot/next_level_purchase.h"
#include "lot/parked_lot_handler.h"
#include "lot/start_point.h"
#include "platform/headless_runner.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/world.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "scenes/lot/lot_scene.h"

namespace lotbot {
namespace {

using platform::Vec3;

// Heights above a stand, spot or tag that a tap aims at, metres.
constexpr float kStandTapHeight = 1;
constexpr float kSpotTapHeight = 0.5f;
constexpr float kTagTapHeight = 1.3f;

// How well a free spot suits a car: lower is better; negative never.
int fit(const CarHandler& car, const DestinationHandler& spot) {
  // Being free is checked before acceptance, so a taken spot is ruled out for every type of car.
  if (spot.Parkingsituation != CurrentParkState::IsFree) return -1;
  if (!ParkedLotHandler::Accepts(car.CarType, spot)) return -1;
  // For a car of another type all accepted spots score the same, so the first one in the list
  // wins.
  if (car.CarType != Cartype::simple) return 0;
  // A simple car takes a plain bay first, keeping the typed ones for their cars.
  const bool typed = spot.Destinationtype != Destinationtype::None ||
                     spot.SecondryDestinationtype != Destinationtype::None;
  return typed ? 1 : 0;
}

class Bot {
 public:
  // The runner is built on the world, so world_ has to stay declared before run_: members are
  // initialised in declaration order, whatever this list says.
  Bot(const BotOptions& options, std::shared_ptr<const LotAssetList> levels)
      : options_(options), world_(platform::WorldOptions{options.dataDir}), run_(world_) {
    // Echo is a static setting, not one of this world. The destructor turns it back on, so with
    // two bots alive at once the first to go would restore it for both.
    platform::Debug::SetEcho(false);
    // The const is cast away to fit setShared, and the world then holds the caller's own list. The
    // economy report passes the same list to several runs, so a change made through it would carry
    // over to later ones.
    if (levels) world_.setShared(std::const_pointer_cast<LotAssetList>(levels));
    RegisterLotScene(world_);
    result_.level = options.level;
  }
  ~Bot() { platform::Debug::SetEcho(true); }

  BotRun play() {
    if (!open()) return result_;
    const double end = options_.maxMinutes * 60;
    double nextSample = 0;
    // The clock moves inside act() as well as in run_.step(), because a tap takes steps of its
    // own. The loop therefore tests the time and does not count passes.
    while (world_.time().time < end) {
      if (world_.time().time >= nextSample) {
        result_.cash.push_back({world_.time().time / 60, save().Cash});
        // The due time advances by the fixed interval and not from the current time, so a late
        // sample does not push back the ones after it.
        nextSample += options_.sampleSeconds;
      }
      // Cars are read before the purchase check, so changes from the step that completed the
      // purchase still count.
      watchCars();
      if (boughtNextLevel()) break;
      // The reaction delay starts only after something was tapped. When there was nothing to do,
      // nextTap_ stays as it is and the bot tries again after the next step.
      if (world_.time().time >= nextTap_ && act()) {
        nextTap_ = world_.time().time + options_.reactionSeconds;
        continue;
      }
      run_.step();
    }
    // The steps of a tap can carry the clock past the end, so the reported time is capped at the
    // limit.
    result_.minutes = std::min(world_.time().time, end) / 60;
    result_.cash.push_back({result_.minutes, save().Cash});
    return result_;
  }

 private:
  // The save is filled in before the scene is built, so the scene starts on the requested level.
  // Returns false with `problem` set if that level is not the one running.
  bool open() {
    LoadProgressRecord(world_, true);
    SaveData& s = save();
    s.LotManagementLevel = options_.level;
    s.isLotManagementUnlocked = true;
    // Past the tutorial: its hand changes nothing the bot does.
    s.LotManagementTutorial = 5;
    world_.scenes().buildNow(world_, scene_names::kLot);
    run_.step();
    gc_ = GameController::instance(world_);
    // The controller counts levels from 0 and the options from 1. A difference here means that the
    // requested level did not start.
    if (!gc_ || gc_->currentLevel != options_.level - 1) {
      result_.problem = "lot level " + std::to_string(options_.level) + " is not in the assets";
      return false;
    }
    return true;
  }

  SaveData& save() { return *SaveData::Instance(world_); }
  // Valid only after open() has succeeded, since gc_ is null until then.
  LevelInfo& level() { return gc_->allLevels[static_cast<size_t>(gc_->currentLevel)]; }

  bool boughtNextLevel() {
    // Success is read from the save and not from the tap on the offer, so a tap that bought
    // nothing does not end the run.
    if (save().LotManagementLevel == options_.level) return false;
    result_.boughtOut = true;
    return true;
  }

  // Where a player would touch `at`, if it is on the screen at all.
  std::optional<platform::Vec2> onScreen(Vec3 at) {
    platform::Camera* cam = platform::Camera::main(world_);
    const Vec3 s = cam ? cam->WorldToScreenPoint(at) : Vec3{-1, -1, -1};
    const platform::Screen& screen = world_.screen();
    if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > screen.width || s.y > screen.height)
      return std::nullopt;
    return platform::Vec2{s.x, s.y};
  }

  // A step follows both the press and the release, so the game sees them in separate frames. One
  // tap thus costs two steps of game time.
  void tap(platform::Vec2 at) {
    run_.touchBegin(at);
    run_.step();
    run_.touchEnd(at);
    run_.step();
  }

  // Taps `at` when a player can see it; false otherwise.
  bool tapIfSeen(Vec3 at) {
    auto p = onScreen(at);
    if (p) tap(*p);
    return p.has_value();
  }

  // One tap or one send; false when there is nothing to do.
  bool act() { return (options_.buys && buy()) || sendOne(); }

  // Returns true when a tap was made, not when the purchase went through; the next call reads the
  // price tags afresh.
  bool buy() {
    LevelInfo& L = level();
    const int cash = save().Cash;
    StartPoint* stand = nextForSale(L.standObjs);
    DestinationHandler* spot = nextForSale(L.parkObjs);
    const int standPrice = stand ? stand->StandPrice : -1;
    const int spotPrice = spot ? spot->ParkPointPrice : -1;
    // The cheaper of the two first, so neither waits on the other.
    const Vec3 up{0, kTagTapHeight, 0};
    // With a stand at 200, a spot at 150 and 180 in cash this is false, and the spot is bought. On
    // equal prices the stand goes first. With no stand its price of -1 makes this true, but the
    // pointer test below skips it.
    const bool standFirst = !spot || standPrice <= spotPrice;
    if (stand && cash >= standPrice && standFirst &&
        tapIfSeen(stand->priceObj->transform().position() + up))
      return true;
    if (spot && cash >= spotPrice && tapIfSeen(spot->priceObj->transform().position() + up))
      return true;
    // Reached with a dearer stand when the spot could not be tapped, for example because its tag
    // is off the screen.
    if (stand && cash >= standPrice && tapIfSeen(stand->priceObj->transform().position() + up))
      return true;
    platform::GameObject* offer = L.nextlevelPurchaseObj.get();
    return !stand && offer && offer->activeInHierarchy() &&
           cash >= offer->GetComponent<NextLevelPurchase>()->nextLevelPrice &&
           tapIfSeen(offer->transform().position() + up);
  }

  template <class T>
  static T* nextForSale(const std::vector<platform::Ref<T>>& list) {
    // An item counts as for sale while its price tag is active; the first such item in list order
    // is taken.
    for (const auto& item : list)
      if (item && item->priceObj && item->priceObj->activeInHierarchy()) return item.get();
    return nullptr;
  }

  bool sendOne() {
    LevelInfo& L = level();
    for (const auto& s : L.standObjs) {
      CarHandler* car = s ? s->CurrentCar.get() : nullptr;
      if (!car || car->CarSituationState != CarSituationStates::CanMove) continue;
      DestinationHandler* best = nullptr;
      int bestFit = 0;
      for (const auto& spot : L.parkObjs) {
        const int f = spot ? fit(*car, *spot) : -1;
        // The strict comparison keeps the earliest of equally good spots: scores of 1, 0 and 0
        // choose the second.
        if (f >= 0 && (!best || f < bestFit)) {
          best = spot.get();
          bestFit = f;
        }
      }
      // A car without a spot does not hold up the others; the next stand may have one of a type
      // that still fits.
      if (!best) continue;
      auto standAt = onScreen(s->transform().position() + Vec3{0, kStandTapHeight, 0});
      auto spotAt = onScreen(best->transform().position() + Vec3{0, kSpotTapHeight, 0});
      // Both ends must be visible before the first tap, so a send is not started that cannot be
      // finished.
      if (!standAt || !spotAt) continue;
      tap(*standAt);
      tap(*spotAt);
      return true;
    }
    return false;
  }

  // Arrivals, parkings and give-ups, from each car's change of state.
  void watchCars() {
    for (CarHandler* car : world_.FindObjectsOfType<CarHandler>()) {
      const CarSituationStates now = car->CarSituationState;
      // A car seen for the first time is stored with its present state and counts for nothing yet;
      // later changes are measured from there.
      auto [it, fresh] = seen_.try_emplace(car, now);
      const CarSituationStates before = it->second;
      if (fresh || before == now) continue;
      it->second = now;
      if (now == CarSituationStates::CanMove && before == CarSituationStates::Movning)
        ++result_.arrived;
      if (now == CarSituationStates::IsParked) ++result_.parked;
      // Only a car that was still waiting on a stand counts as lost. One that reaches this state
      // from any other, such as after parking, is left out.
      if (now == CarSituationStates::IsFreenNow && before == CarSituationStates::CanMove)
        ++result_.lost;
      // Added on the change into the parked state, so a car that stays parked is not paid for
      // again on later passes.
      if (now == CarSituationStates::IsParked) result_.earned += car->rewardedCash;
    }
  }

  BotOptions options_;
  platform::World world_;
  platform::HeadlessRunner run_;
  GameController* gc_ = nullptr;
  double nextTap_ = 0;
  std::map<const CarHandler*, CarSituationStates> seen_;
  BotRun result_;
};

}  // namespace

// Each call has a world of its own, so cash and purchases do not pass from one run to the next in
// memory.
BotRun PlayLot(const BotOptions& options, std::shared_ptr<const LotAssetList> levels) {
  Bot bot(options, std::move(levels));
  return bot.play();
}

}  // namespace lotbot
