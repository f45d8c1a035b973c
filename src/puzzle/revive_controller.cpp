#include "puzzle/revive_controller.h"

#include "ads/my_ads_manager.h"
#include "platform/game_object.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/movement_script.h"

namespace {

// The revive follows the completion notification by this long, seconds.
constexpr float kGrantDelay = 0.05f;

}  // namespace

const platform::NamedOperations* ReviveController::operations() const {
  static const auto table = platform::NamedOperations::of<ReviveController>({
      {"RewardMethodOnCompletion", &ReviveController::RewardMethodOnCompletion},
  });
  return &table;
}

void ReviveController::takeReferences() {
  if (!_levelFunctionality) _levelFunctionality = LevelFunctionality::instance(world());
  if (!_gameplayHandler) _gameplayHandler = GameplayHandler::instance(world());
}

void ReviveController::Start() {
  takeReferences();
}

void ReviveController::OnEnable() {
  MyAdsManager* ads = MyAdsManager::instance(world());
  if (!ads || !isDeattach) return;
  ads->onRewardedVideoSkippedEvent.Subscribe(this, &ReviveController::RewardSkipped);
  isDeattach = false;
}

void ReviveController::OnDisable() {
  DeAttachEvent();
  // A revive asked for but never granted must not come back with a later
  // video of another offer.
  if (MyAdsManager* ads = MyAdsManager::instance(world()))
    ads->onRewardedVideoCompleteEvent.Unsubscribe(this, &ReviveController::ReviveReward);
}

void ReviveController::DeAttachEvent() {
  if (isDeattach) return;
  if (MyAdsManager* ads = MyAdsManager::instance(world()))
    ads->onRewardedVideoSkippedEvent.Unsubscribe(this, &ReviveController::RewardSkipped);
  isDeattach = true;
}

void ReviveController::ShowReward() {
  MyAdsManager* ads = MyAdsManager::instance(world());
  if (!ads) return;
  // Subscribed once however often the button is pressed: one video, one revive.
  ads->onRewardedVideoCompleteEvent.Unsubscribe(this, &ReviveController::ReviveReward);
  ads->onRewardedVideoCompleteEvent.Subscribe(this, &ReviveController::ReviveReward);
  ads->ShowRewardedVideo(ads->adPriority);
}

void ReviveController::ReviveReward() {
  // Leaves the notification at once, so this video revives once.
  if (MyAdsManager* ads = MyAdsManager::instance(world()))
    ads->onRewardedVideoCompleteEvent.Unsubscribe(this, &ReviveController::ReviveReward);
  Invoke("RewardMethodOnCompletion", kGrantDelay);
}

void ReviveController::RewardMethodOnCompletion() {
  takeReferences();
  GameplayHandler* gh = _gameplayHandler.get();
  LevelFunctionality* level = _levelFunctionality.get();
  if (!gh || !level || !gh->lastVehicle) return;
  // The vehicle that hit the pedestrian: the hit itself records it in
  // lastVehicle, so a vehicle touched after the hit is never the one revived.
  platform::GameObject* vehicle = gh->lastVehicle.get();
  if (level->totalVehicles == level->vehiclesParked + 1) {
    if (auto* m = vehicle->GetComponent<MovementScript>()) m->ResetPos();
  } else {
    ++level->vehiclesParked;
    level->CheckCompletionStatus();
    // The pedestrian it knocked down walks on, as after a reset.
    if (auto* m = vehicle->GetComponent<MovementScript>()) m->ReleasePedestrian();
    world().Destroy(vehicle);
  }
  // A vehicle that hit another pedestrian while the offer was open is put
  // back as well: untagged, it could never be driven again.
  gh->ResetVehiclesHitDuringOffer();
  gh->isRevive = false;
  level->flag = false;
  gh->reviveUsed = false;
  // Read before the panel goes: switching it off ends this component's steps.
  const bool outOfMoves = level->isBossLevel && level->totalMoves <= 0 && gh->vehiclesOnRoad == 0;
  DeAttachEvent();
  world().time().timeScale = 1;
  gameObject().SetActive(false);
  if (outOfMoves) gh->MovesCheckOnHitting();
}

void ReviveController::RewardSkipped() {
  takeReferences();
  GameplayHandler* gh = _gameplayHandler.get();
  if (!gh) return;
  if (MyAdsManager* ads = MyAdsManager::instance(world()))
    ads->onRewardedVideoCompleteEvent.Unsubscribe(this, &ReviveController::ReviveReward);
  // A skipped video of either offer on this panel (the second chance, the
  // extra moves) ends the attempt for good. The outcome is decided, so a
  // vehicle that drives out afterwards does not win it back.
  if (LevelFunctionality* level = _levelFunctionality.get()) level->flag = true;
  gh->LevelFail(true);
  DeAttachEvent();
}
