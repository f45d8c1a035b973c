/*
 * Runs the lot scene for a player and keeps the score beside it. open() prepares the save and
 * builds the scene, then step() advances one frame and lets the referee compare the game's state
 * with what it saw a frame earlier; taps go through step() too, so no frame escapes it. Counts of
 * cars and purchases come from those differences, not from game events. finish() closes the books
 * once play has ended.
 */
#include "lotbot/lot_session.h"

#include <algorithm>
#include <limits>

#include "content/game_content.h"
#include "frontend/gsf_main_menu.h"
#include "frontend/pref_keys.h"
#include "frontend/scene_names.h"
#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/lot_asset_list.h"
#include "lot/next_level_purchase.h"
#include "lot/start_point.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/ads_sim/ad_simulation.h"
#include "platform/log.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "scenes/lot/lot_scene.h"
#include "scenes/lot/lot_start.h"
#include "scenes/process_objects.h"
#include "scenes/register_scenes.h"

namespace lotbot {
namespace {

template <class T>
bool forSale(const platform::Ref<T>& item) {
  return item && item->priceObj && item->priceObj->activeInHierarchy();
}

// The cheapest price on sale in the level, or none.
int cheapestOnSale(const LevelInfo& L) {
  // With nothing on sale the largest int comes back, a price the cash is not expected to reach, so
  // the wait goes on.
  int cheapest = std::numeric_limits<int>::max();
  for (const auto& s : L.standObjs)
    if (forSale(s)) cheapest = std::min(cheapest, s->StandPrice);
  for (const auto& s : L.parkObjs)
    if (forSale(s)) cheapest = std::min(cheapest, s->ParkPointPrice);
  if (platform::GameObject* offer = L.nextlevelPurchaseObj.get();
      offer && offer->activeInHierarchy())
    cheapest = std::min(cheapest, offer->GetComponent<NextLevelPurchase>()->nextLevelPrice);
  return cheapest;
}

}  // namespace

LotSession::QuietLog::QuietLog() {
  platform::Debug::SetEcho(false);
}

LotSession::QuietLog::~QuietLog() {
  platform::Debug::SetEcho(true);
}

LotSession::LotSession(const SessionOptions& options, std::shared_ptr<const LotAssetList> levels)
    : options_(options),
      world_(platform::WorldOptions{options.dataDir, options.seed}),
      run_(world_),
      canvas_(platform::CanvasScale::forScreen(world_.screen().width, world_.screen().height)) {
  if (levels) world_.setShared(std::const_pointer_cast<LotAssetList>(levels));
  content::RegisterGameContent(world_);
  RegisterScenes(world_);
}

LotSession::~LotSession() = default;

bool LotSession::open() {
  if (options_.ads) {
    platform::ConfigureAdNetworks(world_, platform::DefaultAdNetworksConfig());
    // A player who answered the consent dialog at an earlier launch: the ad
    // layer starts with the game, as it does for them.
    world_.prefs().SetInt(pref_keys::kIsFirsttime, 1);
    CreateProcessObjects(world_);
  }
  if (!PrepareLotLevel(world_, options_.level)) {
    problem_ = "lot level " + std::to_string(options_.level) + " is not in the assets";
    return false;
  }
  SaveData& save = *SaveData::Instance(world_);
  // A player on the puzzle level where the lot mode opens.
  save.ParkingLevel = std::max(save.ParkingLevel, GSF_MainMenu::kLotUnlockAfterLevel + 1);
  // The tutorial's last step is 5: past it the hand never shows.
  save.LotManagementTutorial = options_.tutorial ? 0 : 5;
  world_.scenes().buildNow(world_, scene_names::kLot);
  run_.step();
  gc_ = GameController::instance(world_);
  // The controller counts levels from 0 and the options from 1: level 3 must show up here as 2.
  if (!gc_ || gc_->currentLevel != options_.level - 1) {
    problem_ = "lot level " + std::to_string(options_.level) + " could not be opened";
    return false;
  }
  return true;
}

void LotSession::step() {
  run_.step();
  referee();
}

void LotSession::deliver(platform::PointerEvent::Kind kind, platform::Vec2 at) {
  const platform::PointerEvent e{kind, at, 0};
  // What the interface does not take is queued as input for the lot.
  if (!router_.route(world_, e, canvas_)) world_.input().queue(e);
}

void LotSession::tap(platform::Vec2 at) {
  deliver(platform::PointerEvent::Kind::Press, at);
  step();
  deliver(platform::PointerEvent::Kind::Release, at);
  step();
}

bool LotSession::boughtOut() const {
  const SaveData* save = SaveData::Instance(world_);
  // Any saved level other than the one opened counts as bought out; with no save it is not.
  return save && save->LotManagementLevel != options_.level;
}

int LotSession::cash() const {
  const SaveData* save = SaveData::Instance(world_);
  return save ? save->Cash : 0;
}

void LotSession::referee() {
  // Once the level is bought out the referee stops looking, which leaves that last purchase for
  // finish() to record.
  if (!gc_ || boughtOut()) return;
  if (now() >= nextSample_) {
    score_.cash.push_back({now() / 60, cash()});
    // The next sample is set from the planned time, not from now, so late frames do not add up: a
    // sample taken at 5.02 s is still followed by one due at 10 s.
    nextSample_ += options_.sampleSeconds;
  }
  watchCars();
  watchPurchases();
}

// Arrivals, parkings and give-ups, from each car's change of state.
void LotSession::watchCars() {
  for (CarHandler* car : world_.FindObjectsOfType<CarHandler>()) {
    const CarSituationStates state = car->CarSituationState;
    // A car seen for the first time only has its state stored; counting starts with its first
    // change.
    auto [it, fresh] = seen_.try_emplace(car, state);
    const CarSituationStates before = it->second;
    if (fresh || before == state) continue;
    it->second = state;
    // The state before matters as much as the new one. A car freed after it parked is not lost,
    // since only the step from CanMove to IsFreenNow counts as giving up.
    if (state == CarSituationStates::CanMove && before == CarSituationStates::Movning)
      ++score_.arrived;
    if (state == CarSituationStates::IsParked) {
      ++score_.parked;
      score_.earned += car->rewardedCash;
    }
    if (state == CarSituationStates::IsFreenNow && before == CarSituationStates::CanMove)
      ++score_.lost;
  }
}

// A purchase ends a wait; the first moment something on sale is affordable
// ends the wait's count.
void LotSession::watchPurchases() {
  const LevelInfo& L = gc_->allLevels[static_cast<size_t>(gc_->currentLevel)];
  const SaveData& save = *SaveData::Instance(world_);
  const auto& entry = (*save.ParkingLotLevelData)[static_cast<size_t>(gc_->currentLevel)];
  // The entry holds how many are owned, so the newest has the index one below: going from 2 stands
  // to 3 records index 2.
  if (counting_ && entry.StartStandsToAvtive != stands_)
    record(Purchase::Kind::Stand, entry.StartStandsToAvtive - 1);
  if (counting_ && entry.ParkingSlotsToActive != spots_)
    record(Purchase::Kind::Spot, entry.ParkingSlotsToActive - 1);
  // The first look only sets the baseline; without it the stands and spots owned at the start
  // would pass for purchases.
  if (!counting_) waitingSince_ = now();
  counting_ = true;
  stands_ = entry.StartStandsToAvtive;
  spots_ = entry.ParkingSlotsToActive;
  // Comes after the purchases are recorded, so cash left over can end the new wait in the same
  // frame. Once set, the flag holds until the next purchase, even if the cash drops.
  if (!affordable_ && cash() >= cheapestOnSale(L)) {
    affordable_ = true;
    affordableAt_ = now();
    score_.longestWait = std::max(score_.longestWait, now() - waitingSince_);
  }
}

void LotSession::record(Purchase::Kind kind, int index) {
  // The cash may be earned and spent between two looks; the moment of purchase then stands for the
  // moment it became affordable.
  if (!affordable_) affordableAt_ = now();
  score_.bought.push_back({kind, index, waitingSince_, affordableAt_, now()});
  ++score_.purchases;
  waitingSince_ = now();
  affordable_ = false;
}

// Call it once, after the last step: it adds to the score, so a second call would count the ads
// again.
void LotSession::finish() {
  if (options_.ads)
    for (const platform::AdShowRecord& show : platform::AdNetworksOf(world_).simulation->shows()) {
      ++score_.ads;
      // A negative end marks an ad still up, which is counted until now: one that came up at 100 s
      // adds 30 s when play stops at 130 s.
      score_.adSeconds += (show.endedAt < 0 ? now() : show.endedAt) - show.at;
    }
  if (boughtOut())
    record(Purchase::Kind::NextLevel, 0);
  else if (!affordable_)
    score_.longestWait = std::max(score_.longestWait, now() - waitingSince_);
  score_.cash.push_back({now() / 60, cash()});
}

}  // namespace lotbot
