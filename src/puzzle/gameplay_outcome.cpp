// GameplayHandler: how a level ends (win, loss, out of moves), the panels
// and the coins and score that follow.
#include "ads/analytics/analytics_events.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/my_ads_manager.h"
#include "frontend/pref_keys.h"
#include "platform/tween.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_ranges.h"
#include "puzzle/delayed_counter.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle/puzzle_texts.h"
#include "puzzle/scene_refs.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_tags.h"

namespace {

using platform::GameObject;
using scene_refs::SetText;
using scene_refs::Show;
using scene_refs::Showing;

// The completion panel follows the last vehicle by this long, game seconds.
constexpr float kCompletePanelDelay = 2;
// The failure panel follows the hit by this long, and the interstitial and
// the failure event follow the panel by as long again, game seconds.
constexpr float kFailPanelDelay = 1;
constexpr float kFailAdDelay = 1;
// Out of moves after a collision: checked this long later, game seconds.
constexpr float kMovesCheckDelay = 1;
// The banner is hidden this long after the outcome, seconds.
constexpr float kHideBannerDelay = 0.05f;
// The emoji's shake: seconds, strength, shakes per second, spread in degrees.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.5f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 20;
// A car-out vehicle's siren sounds sit on the first three children of its body.
constexpr int kSirenChildren = 3;

void sendEvent(platform::World& world, const std::string& name, const char* value) {
  FirebaseAnalytics::Event(world, name, name, value);
}

// Returns a reference, so the empty list needs a static string to refer to; a local one would be
// gone on return. The result stays valid while the list is unchanged.
const std::string& pick(platform::World& world, const std::vector<std::string>& list) {
  static const std::string kNone;
  if (list.empty()) return kNone;
  return list[world.random().Range(0, static_cast<int>(list.size()))];
}

}  // namespace

// True only with a game manager present, so code behind this check can use _gameManager directly.
bool GameplayHandler::inChallengeLevel() const {
  return _gameManager && _gameManager->isChallangeLevel;
}

void GameplayHandler::hideTutorialPanels() {
  Show(barrierTutorialPanel, false);
  Show(characterTutorialPanel, false);
  Show(hammerTutorialPanel, false);
  Show(hintTutorialPanel, false);
}

// ---------------------------------------------------------------- winning

void GameplayHandler::LevelComplete() {
  // One win per attempt: a vehicle passing the exit barrier after the
  // car-out vehicle, or after the last count, pays nothing again.
  if (outcomeFinal()) return;
  levelWon_ = true;
  Invoke("HideBanner", kHideBannerDelay);
  // The coroutine shows the panel and pays the coins after its delay, while the progress below is
  // saved at once, so leaving during the delay does not lose the level reached.
  StartCoroutine(LevelCompleteCoroutine());
  recordStars();
  if (inChallengeLevel() || !_saveData) return;
  SaveData& save = *_saveData;
  // With 30 levels, winning 29 stores 30. Winning 30 sets the completed flag and lastLevelFlag and
  // stores 1, so play starts over; RestartLevelOnCompletePanl uses lastLevelFlag to return to 30.
  // A number above totalLevels also goes back to 1, but sets neither flag.
  if (save.ParkingLevel == totalLevels) save.ZazurirEvuModeCompleted = true;
  if (save.ParkingLevel < totalLevels) {
    ++save.ParkingLevel;
  } else {
    if (save.ParkingLevel == totalLevels) lastLevelFlag = true;
    save.ParkingLevel = 1;
  }
  GSF_SaveLoad::SaveProgress(world());
}

platform::Sequence GameplayHandler::LevelCompleteCoroutine() {
  // The wait below runs in game time, so a stopped clock would hold the completion panel back.
  world().time().timeScale = 1;
  if (Bg) Bg->Stop();
  if (WinSound) WinSound->Play();
  swipingEnabled = false;
  Show(challangeModePanel, false);
  hideTutorialPanels();
  Show(rewardedPanelForPowerUps, false);
  Show(revivePenal, false);
  co_await platform::WaitForSeconds{kCompletePanelDelay};

  // Read before the level object is destroyed below. wonVehicles_ keeps the count for
  // RewardMethodForDoubleCoins, which runs after the level is gone.
  const int vehicles = _levelFunctionality ? _levelFunctionality->totalVehicles : 0;
  wonVehicles_ = vehicles;
  Show(completePanel, true);
  showStars();
  if (_levelFunctionality) {
    if (_levelFunctionality->envGO) world().Destroy(_levelFunctionality->envGO.get());
    world().Destroy(&_levelFunctionality->gameObject());
  }
  showRandomEmoji(emojiesArr);
  SetText(commentText, pick(world(), commentsArr));
  if (inChallengeLevel()) {
    const int n = _gameManager->CurrentChallangeLevel;
    Show(challangeCompleteBtns, true);
    awardCoins(puzzle_texts::ChallengeReward(n), vehicles);
    world().prefs().SetInt(pref_keys::kChallangeCleared + std::to_string(n), 1);
    sendEvent(world(), analytics_events::ChallangeLevelCompletedEvent(n),
              analytics_events::kCompleted);
  } else {
    // levelNum is compared here, not ParkingLevel, because LevelComplete has already advanced or
    // wrapped the saved number.
    if (levelNum != totalLevels) {
      Show(levelCompleteBtns, true);
      Show(gameCompleteBtns, false);
      if (levelNum == puzzle_texts::kLotInvitationLevel && _saveData &&
          !_saveData->isLotManagementUnlocked) {
        Show(newModePopup_stay, true);
        Show(AdaptiveBannerPanel, false);
      }
      sendEvent(world(), analytics_events::LevelCompletedEvent(levelNum),
                analytics_events::kCompleted);
    } else {
      Show(levelCompleteBtns, false);
      Show(gameCompleteBtns, true);
      sendEvent(world(), analytics_events::ModeCompletedEvent(levelNum),
                analytics_events::kFinished);
    }
    // If kCoinsPerVehicle were 10, a level with 6 vehicles would pay 60. A challenge is paid by
    // its number instead.
    awardCoins(puzzle_texts::kCoinsPerVehicle * vehicles, vehicles);
  }
  ShowAds();
}

// Pays a win and saves it. Score grows with the vehicles, whatever the reward, while scoreText
// shows the coins paid. With 500 coins and a reward of 60, scoreText counts from 0 to 60 and
// totalCoins from 500 to 560. paidReward_ is kept so that doubling the coins can count on from it.
void GameplayHandler::awardCoins(int reward, int vehicles) {
  if (!_saveData) return;
  _saveData->Score = SaturatingAdd(_saveData->Score, puzzle_texts::kScorePerVehicle * vehicles);
  paidReward_ = reward;
  ShowCounting(scoreText.get(), 0, reward);
  const int before = _saveData->Coins;
  _saveData->Coins = SaturatingAdd(_saveData->Coins, reward);
  GSF_SaveLoad::SaveProgress(world());
  ShowCounting(totalCoins.get(), before, _saveData->Coins);
}

void GameplayHandler::showRandomEmoji(const std::vector<ObjectRef>& emojis) {
  if (emojis.empty()) return;
  const ObjectRef& emoji = emojis[world().random().Range(0, static_cast<int>(emojis.size()))];
  if (!emoji) return;
  emoji->SetActive(true);
  platform::DOShakeScale(emoji->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                         kShakeRandomness, true);
}

// ---------------------------------------------------------------- losing

void GameplayHandler::LevelFail(bool isFail) {
  // Only a pedestrian hit asks for a revive; the moves offer's decline and
  // skipped video come with isFail set.
  if (!isFail) failedOutOfMoves_ = false;
  MyAdsManager* ads = _adsManager.get();
  // The revive needs a rewarded video at hand, and reviveUsed keeps a later hit from asking again.
  // No outcome is set on this path, so the level can still go on; isRevive makes Update ignore
  // swipes meanwhile.
  if (ads && !isFail && !reviveUsed && ads->IsAltRewardedAvailable()) {
    reviveUsed = true;
    Show(revivePenal, true);
    Show(challangeModePanel, false);
    hideTutorialPanels();
    if (snapshotOnHit && !snapshotOnHit->activeSelf()) snapshotOnHit->SetActive(true);
    Show(outOfMovesPicture, false);
    SetText(reviveReasonText, puzzle_texts::kPedestrianHitReason);
    Show(reviveToResetBtn, true);
    Show(reviveForMovesBtn, false);
    isRevive = true;
    return;
  }
  if (outcomeFinal()) return;
  levelLost_ = true;
  StartCoroutine(LevelFailCoroutine());
}

platform::Sequence GameplayHandler::LevelFailCoroutine() {
  world().time().timeScale = 1;
  if (Bg) Bg->Stop();
  if (FailSound) FailSound->Play();
  Show(challangeModePanel, false);
  if (inChallengeLevel() && _levelFunctionality)
    DisableSirenOnFail(_levelFunctionality->vehiclesContainer.get());
  co_await platform::WaitForSeconds{kFailPanelDelay};

  Show(failPanel, true);
  Show(revivePenal, false);
  showRandomEmoji(failEmojiesArr);
  SetText(failReasonText,
          failedOutOfMoves_ ? puzzle_texts::kOutOfMovesReason : puzzle_texts::kPedestrianHitReason);
  Show(failHitPicture, !failedOutOfMoves_);
  Show(failMovesPicture, failedOutOfMoves_);
  // The index is used without a range check, so this branch needs exactly three comments and
  // OutOfMovesComment must give 0 to 2. With another number of comments a random failure comment
  // is shown; without a level the first of the three is.
  if (failedOutOfMoves_ && outOfMovesCommentsArr.size() == 3) {
    // Out of moves, the words say how close the player came.
    const LevelFunctionality* level = _levelFunctionality.get();
    const int comment =
        level ? puzzle_texts::OutOfMovesComment(level->vehiclesParked, level->totalVehicles) : 0;
    SetText(failCommentText, outOfMovesCommentsArr[comment]);
  } else {
    SetText(failCommentText, pick(world(), failCommentsArr));
  }
  if (_saveData) SetText(failTotalCoins, std::to_string(_saveData->Coins));
  Invoke("HideBanner", kHideBannerDelay);
  if (inChallengeLevel()) {
    Show(challangeFailBtns, true);
  } else {
    Show(levelFailButtons, true);
    if (MyAdsManager* ads = _adsManager.get())
      Show(onfailScreenSkipLevelButton, ads->IsAltRewardedAvailable() && levelNum != totalLevels);
  }
  co_await platform::WaitForSeconds{kFailAdDelay};

  ShowAds();
  if (inChallengeLevel())
    sendEvent(world(),
              analytics_events::ChallangeLevelFailedEvent(_gameManager->CurrentChallangeLevel),
              analytics_events::kFailed);
  else
    sendEvent(world(), analytics_events::LevelFailedEvent(levelNum), analytics_events::kFailed);
}

// Silences the sirens of car-out vehicles below parent, inactive ones included. Just the audio
// sources on the first children of the body are switched off; others on the vehicle are left as
// they are. A body with fewer children ends the loop early.
void GameplayHandler::DisableSirenOnFail(GameObject* parent) {
  if (!parent) return;
  for (auto* m : parent->GetComponentsInChildren<MovementScript>(true)) {
    GameObject& vehicle = m->gameObject();
    if (!vehicle.CompareTag(puzzle_tags::kDraggable) || !m->isCarOutVehicle || !m->bodyParent)
      continue;
    GameObject& body = *m->bodyParent;
    for (int i = 0; i < kSirenChildren && i < static_cast<int>(body.childCount()); ++i)
      for (auto* source : body.child(i)->GetComponents<platform::AudioSource>())
        source->setEnabled(false);
  }
}

// Runs when extra moves are granted, so that vehicles marked as having hit a pedestrian are reset
// before play goes on. One already being destroyed is passed over.
void GameplayHandler::ResetVehiclesHitDuringOffer() {
  if (!_levelFunctionality || !_levelFunctionality->vehiclesContainer) return;
  for (auto* m :
       _levelFunctionality->vehiclesContainer->GetComponentsInChildren<MovementScript>(true))
    if (m->hasHitTheGranny && !m->gameObject().destroying()) m->ResetPos();
}

// ---------------------------------------------------------------- moves

void GameplayHandler::MovesCheckOnClearance() {
  // Opens the moves offer on a boss level when the moves are used up and vehicles are still
  // missing. It holds back while one is on the road, as that one may yet count: with 0 moves and 4
  // of 6 parked the offer opens, with 1 still on the road it does not.
  LevelFunctionality* level = _levelFunctionality.get();
  if (!level || !level->isBossLevel || vehiclesOnRoad != 0 || level->flag) return;
  if (level->totalMoves > 0 || level->vehiclesParked >= level->totalVehicles) return;
  // A revive panel already open is left as it is, so a second check cannot replace its text and
  // buttons.
  if (Showing(revivePenal)) return;
  openMovesOffer();
}

// The revive panel serves both offers, so pictures, reason and buttons are switched here from the
// pedestrian to the moves variant. failedOutOfMoves_ outlasts the panel: LevelFailCoroutine picks
// the failure texts by it, and LevelFail(false) clears it.
void GameplayHandler::openMovesOffer() {
  failedOutOfMoves_ = true;
  Show(revivePenal, true);
  Show(challangeModePanel, false);
  Show(snapshotOnHit, false);
  Show(outOfMovesPicture, true);
  SetText(reviveReasonText, puzzle_texts::kOutOfMovesReason);
  Show(reviveForMovesBtn, true);
  Show(reviveToResetBtn, false);
}

void GameplayHandler::MovesCheckOnHitting() {
  StartCoroutine(MovesCheckInsideParkingArea());
}

// The conditions are tested after the delay, not at the hit, so vehicles parked or on the road are
// counted as they stand by then.
platform::Sequence GameplayHandler::MovesCheckInsideParkingArea() {
  co_await platform::WaitForSeconds{kMovesCheckDelay};
  MovesCheckOnClearance();
}

void GameplayHandler::UpdateCoins() {
  if (_saveData) SetText(availableCoins, std::to_string(_saveData->Coins));
}
