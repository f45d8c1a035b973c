// GameplayHandler: the scene buttons that lead on (next, restart, replay,
// home, pause, resume, lot mode), the challenge panel, and banners and
// interstitials through the ad facade, the interstitials as paced
// (ads/ad_pacing.h).
#include "ads/ad_pacing.h"
#include "ads/gsf_ads_manager.h"
#include "ads/my_ads_manager.h"
#include "frontend/exit_question.h"
#include "frontend/helper.h"
#include "frontend/pref_keys.h"
#include "frontend/scene_names.h"
#include "platform/log.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_file_session.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/puzzle_texts.h"
#include "puzzle/scene_refs.h"

namespace {

using platform::GameObject;
using scene_refs::Show;
using scene_refs::Showing;

// The banner comes back this long after resuming, seconds.
constexpr float kBannerAfterResume = 0.1f;
// Children of a challenge button: price tag, cleared mark, title, lock.
constexpr int kPriceChild = 0;
constexpr int kClearedChild = 1;
constexpr int kLockChild = 3;

// Writes the price into a text below the given child, inactive ones included. A button with too
// few children is left alone.
void showPrice(GameObject& button, int child, int price) {
  if (static_cast<int>(button.childCount()) <= child) return;
  if (auto* label = button.child(child)->GetComponentInChildren<platform::Text>(true))
    label->text = std::to_string(price);
}

}  // namespace

void GameplayHandler::reloadScene() {
  Show(LoadingScreen, true);
  world().scenes().LoadScene(world().scenes().activeSceneName());
}

// The level number is not touched here: after a normal win LevelComplete has already moved
// ParkingLevel on and saved it.
void GameplayHandler::NextLevel() {
  Show(AdaptiveBannerPanel, false);
  reloadScene();
}

void GameplayHandler::RestartLevel() {
  reloadScene();
}

// Replays the level from the completion panel. LevelComplete has advanced ParkingLevel by then, so
// after winning level 7 it holds 8 and 8 - 1 is played. Winning the last level wrapped it to 1,
// where the first branch cannot apply, and lastLevelFlag puts totalLevels back instead. Challenge
// levels skip this, since winning one does not move ParkingLevel.
void GameplayHandler::RestartLevelOnCompletePanl() {
  Show(AdaptiveBannerPanel, false);
  if (!inChallengeLevel() && _saveData) {
    // The level just won is played again; the file keeps the level reached,
    // so quitting during the replay loses nothing.
    if (Showing(completePanel) && _saveData->ParkingLevel >= 2)
      PlayLevelKeepingProgress(world(), *_saveData, _saveData->ParkingLevel - 1);
    else if (lastLevelFlag)
      _saveData->ParkingLevel = totalLevels;
    GSF_SaveLoad::SaveProgress(world());
  }
  reloadScene();
}

// The clock and the sound are set going again before the menu loads, because PauseLevel stops both
// and they would otherwise stay stopped when leaving a paused level.
void GameplayHandler::Home() {
  world().time().timeScale = 1;
  world().audioListener().pause = false;
  Show(AdaptiveBannerPanel, false);
  Show(LoadingScreen, true);
  world().scenes().LoadScene(scene_names::kMainMenu);
}

void GameplayHandler::GoToNewMode() {
  Show(LoadingScreen, true);
  world().scenes().LoadScene(scene_names::kLot);
}

// Stops the sound and the clock, which ResumeLevel and Home start again. An interstitial comes up
// only when the pacing grants the pause chance for this level.
void GameplayHandler::PauseLevel() {
  HideBanner();
  world().audioListener().pause = true;
  Show(pausePanel, true);
  if (TakeFullScreenAdChance(world(), AdChance::Pause, levelNum))
    GSF_AdsManager::ShowInterstitial(world());
  world().time().timeScale = 0;
}

void GameplayHandler::onBackRequested() {
  using Back = platform::Application::BackRequest;
  // The request goes to one receiver. An exit question that is already asking comes first;
  // otherwise the back key closes an open pause panel, or opens it during play. What is left, such
  // as the key on the completion panel, goes to the exit question.
  const Back request = world().app().TakeBackRequest();
  if (request == Back::None) return;
  ExitQuestion* question = exitQuestion.get();
  if (!(question && question->asking()) && request == Back::Key) {
    if (Showing(pausePanel)) return ResumeLevel();
    // In play (no outcome, offer or panel up): the pause panel is the question.
    const bool inPlay = swipingEnabled && !isRevive && !Showing(completePanel) &&
                        !Showing(failPanel) && !Showing(revivePenal);
    if (inPlay) return PauseLevel();
  }
  if (question) question->Answer(request);
}

void GameplayHandler::ResumeLevel() {
  world().time().timeScale = 1;
  world().audioListener().pause = false;
  Show(pausePanel, false);
  Invoke("ShowBanner", kBannerAfterResume);
}

// ---------------------------------------------------------------- challenges

void GameplayHandler::ChallangeModeUnlockingMethod() {
  SaveData* save = SaveData::Instance(world());
  for (int i = 0; i < static_cast<int>(challangeLevelsArr.size()); ++i) {
    GameObject* button = challangeLevelsArr[i].get();
    if (!button) continue;
    const int n = i + 1;
    // Challenges count from 1. If kChallengeOpensEvery were 5, challenge 2 would open at
    // ParkingLevel 11, not 10. The completed flag is needed as well, because ParkingLevel returns
    // to 1 after the last level and would no longer pass the test.
    const bool open = save && (save->ParkingLevel > puzzle_texts::kChallengeOpensEvery * n ||
                               save->ZazurirEvuModeCompleted);
    if (!open) continue;
    if (static_cast<int>(button->childCount()) > kLockChild)
      button->child(kLockChild)->SetActive(false);
    if (auto* b = button->GetComponent<platform::Button>()) b->interactable = true;
    showPrice(*button, kPriceChild, puzzle_texts::ChallengePrice(n));
    showPrice(*button, kClearedChild, puzzle_texts::ChallengePrice(n));
    // LevelCompleteCoroutine stores 1 under the same key when the challenge is won, so both places
    // must build the key alike.
    const std::string key = pref_keys::kChallangeCleared + std::to_string(n);
    if (world().prefs().GetInt(key, 0) == 1 &&
        static_cast<int>(button->childCount()) > kClearedChild)
      button->child(kClearedChild)->SetActive(true);
  }
}

// The price is charged and saved before the scene reloads. Coins equal to the price are enough:
// 300 coins and a price of 300 leave 0. The number, counted from 1, and the challenge flag go into
// _gameManager, where the outcome code reads them.
void GameplayHandler::PlayChallangeLevel(int num) {
  if (!_saveData || !_gameManager) return;
  const int price = puzzle_texts::ChallengePrice(num);
  if (_saveData->Coins < price) {
    Helper::ShowMessage(challangeModeToast.get(), puzzle_texts::kNotEnoughCoinsForChallenge,
                        platform::Color::black(), puzzle_texts::kToastSeconds);
    return;
  }
  _saveData->Coins -= price;
  GSF_SaveLoad::SaveProgress(world());
  UpdateCoins();
  _gameManager->CurrentChallangeLevel = num;
  _gameManager->isChallangeLevel = true;
  RestartLevel();
  HideBanner();
}

// ---------------------------------------------------------------- ads

void GameplayHandler::ShowBanner() {
  // ResumeLevel starts this method by its name in a string, so renaming it means changing that
  // string too.
  if (MyAdsManager* ads = _adsManager.get()) ads->ShowAdmobBanner();
}

void GameplayHandler::HideBanner() {
  if (MyAdsManager* ads = _adsManager.get()) ads->HideAdmobBanner();
}

void GameplayHandler::ShowAds() {
  if (TakeFullScreenAdChance(world(), AdChance::LevelEnd, levelNum))
    GSF_AdsManager::ShowInterstitial(world());
}

void GameplayHandler::ShowAdaptiveBanner() {
  if (levelNum != puzzle_texts::kLotInvitationLevel && Showing(completePanel))
    platform::Debug::Log(puzzle_texts::kAdaptiveBannerLog);
}
