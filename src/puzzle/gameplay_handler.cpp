/*
 * Brings the puzzle scene up and decides which start popup comes first. Awake and Start each
 * launch a coroutine that waits the same short delay: one loads progress, picks the level, labels
 * the HUD and switches the level root on, the other schedules the banner and the skip offer. Once
 * the level is built, popupCheckerAfterLevelGenerated either starts the power-up introduction or
 * leaves it to CheckOnPopUpClosed, so that it does not cover an open popup.
 */
#include "puzzle/gameplay_handler.h"

#include "ads/analytics/analytics_events.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/my_ads_manager.h"
#include "ads/puzzle_session_link.h"
#include "frontend/screen_fader.h"
#include "platform/log.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "puzzle/level_functionality.h"
#include "puzzle/puzzle_texts.h"

namespace {

using platform::GameObject;

// The screen fader clears the screen over this long at start, seconds.
constexpr float kFadeOutSeconds = 2;
// ShowBanner follows the start wait by this long, seconds.
constexpr float kBannerDelay = 0.1f;
// The in-level skip offer is checked every 0.5 s, the first time after 1 s.
constexpr float kSkipCheckFirst = 1;
constexpr float kSkipCheckEvery = 0.5f;

// An unset reference is skipped, so a scene may lack some of these objects.
void Show(const platform::Ref<GameObject>& o, bool visible) {
  if (o) o->SetActive(visible);
}

void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

bool inChallenge(platform::World& world) {
  return GameManager::Instance(world).isChallangeLevel;
}

}  // namespace

GameplayHandler* GameplayHandler::instance(const platform::World& world) {
  return world.registered<GameplayHandler>();
}

// The names given to Invoke and InvokeRepeating must match the keys here letter for letter, odd
// spellings included. The table is static, built on the first call and shared by later ones.
const platform::NamedOperations* GameplayHandler::operations() const {
  static const auto table = platform::NamedOperations::of<GameplayHandler>({
      {"ShowBanner", &GameplayHandler::ShowBanner},
      {"checkRewaredVideoAvailable", &GameplayHandler::checkRewaredVideoAvailable},
      {"TutorialCheckForPowerUp", &GameplayHandler::TutorialCheckForPowerUp},
      {"HideBanner", &GameplayHandler::HideBanner},
      {"DisableFlag", &GameplayHandler::DisableFlag},
      {"DestroyHammer", &GameplayHandler::DestroyHammer},
      {"RewardMethodForExtraMoves", &GameplayHandler::RewardMethodForExtraMoves},
      {"RewardMethodForSkipLevel", &GameplayHandler::RewardMethodForSkipLevel},
      {"RewardMethodForDoubleCoins", &GameplayHandler::RewardMethodForDoubleCoins},
      {"RewardMethodForPowerUpsViaRewarded", &GameplayHandler::RewardMethodForPowerUpsViaRewarded},
  });
  return &table;
}

// ---------------------------------------------------------------- start-up

void GameplayHandler::Awake() {
  StartCoroutine(AwakeFunction());
}

void GameplayHandler::OnEnable() {
  isRevive = false;
}

void GameplayHandler::Start() {
  // The ad facade reaches the controller through this link after an interstitial.
  LinkPuzzleSession(world(), *this, [this] { ShowAdaptiveBanner(); });
  StartCoroutine(StartFunction());
}

platform::Sequence GameplayHandler::AwakeFunction() {
  // Waits in real time, so a time scale of 0 cannot stall start-up; the scale is set back to 1
  // only after this wait.
  co_await delay;
  // Must come before InitializeGame, which does nothing while `_gameManager` is null; the level
  // chosen below depends on the record loaded there.
  _gameManager = &GameManager::Instance(world());
  InitializeGame();
  world().time().timeScale = 1;
  world().audioListener().pause = false;
  _saveData = SaveData::Instance(world());
  _adsManager = MyAdsManager::instance(world());
  // A controller already registered keeps its place.
  if (!instance(world())) world().registerInstance(this);
  if (ScreenFader* fader = ScreenFader::Instance(world()))
    fader->FadeOut(kFadeOutSeconds, {}, true);
  // Without a stored volume the listener keeps the one it has.
  if (world().prefs().HasKey(puzzle_texts::kMasterVolumeKey))
    world().audioListener().volume = world().prefs().GetFloat(puzzle_texts::kMasterVolumeKey);
  ChallangeModeUnlockingMethod();
  // The HUD shows the player's coins from the start, not only after a purchase.
  UpdateCoins();
  totalLevels = puzzle_texts::kTotalLevels;
  if (_saveData) {
    if (_saveData->ParkingLevel >= 1 && _saveData->ParkingLevel <= totalLevels) {
      levelNum = _saveData->ParkingLevel;
    } else {
      // Past the last level (or at none) the player starts again at level
      // 1; the record is written by the next save.
      levelNum = _saveData->ParkingLevel = 1;
    }
  }
  if (_gameManager && _gameManager->isChallangeLevel)
    labelChallengeLevel();
  else
    labelRegularLevel();
  SetText(hintCount, std::to_string(HintStock()));
}

void GameplayHandler::InitializeGame() {
  // Loads only while the manager is not marked initialized, so a scene started again later goes on
  // with the progress already in memory.
  if (_gameManager && !_gameManager->Initialized) LoadProgressRecord(world(), true);
}

void GameplayHandler::labelChallengeLevel() {
  Show(inGameSkipLevelButton, false);
  const int challenge = _gameManager->CurrentChallangeLevel;
  SetText(levelText, puzzle_texts::kChallengeLabel + std::to_string(challenge));
  // The introduction needs two children, the text first and the picture second; with fewer it
  // stays closed and the challenge starts without it.
  if (GameObject* intro = challangeModeTutorial.get(); intro && intro->childCount() >= 2) {
    // Adding 3 keeps the index in 0..2 for negative numbers too: 7 gives 1 (`ambulance1Sprite`),
    // while -1 gives -1 + 3 = 2 (`policeSprite`).
    const int remainder = ((challenge % 3) + 3) % 3;
    const std::string* sprites[3] = {&ambulance2Sprite, &ambulance1Sprite, &policeSprite};
    if (auto* text = intro->child(0)->GetComponent<platform::Text>())
      text->text = puzzle_texts::kChallengeIntro[remainder];
    if (auto* image = intro->child(1)->GetComponent<platform::Image>())
      image->sprite = *sprites[remainder];
    intro->SetActive(true);
  }
  // Comes after the introduction is opened, because the check made once the level is built looks
  // at whether that panel is active.
  LoadScene(0);
  const std::string event = analytics_events::ChallangeLevelStartedEvent(challenge);
  FirebaseAnalytics::Event(world(), event, event, analytics_events::kStarted);
}

void GameplayHandler::labelRegularLevel() {
  const bool boss = levelNum % puzzle_texts::kBossLevelEvery == 0;
  if (boss) Show(bossLevelPopup, true);
  if (levelNum == totalLevels) Show(inGameSkipLevelButton, false);
  // Boss levels are numbered by themselves: the first multiple of the interval shows 1, the second
  // shows 2.
  SetText(levelText, boss ? puzzle_texts::kBossLevelLabel +
                                std::to_string(levelNum / puzzle_texts::kBossLevelEvery)
                          : puzzle_texts::kLevelLabel + std::to_string(levelNum));
  LoadScene(0);
  if (_saveData) {
    SetText(disableBarriersCount, std::to_string(_saveData->BarrierPowerUps));
    SetText(disableGranniesCount, std::to_string(_saveData->CharacterPowerUps));
    SetText(hammerCount, std::to_string(_saveData->HammerPowerUps));
  }
  const std::string event = analytics_events::LevelStartedEvent(levelNum);
  FirebaseAnalytics::Event(world(), event, event, analytics_events::kStarted);
}

platform::Sequence GameplayHandler::StartFunction() {
  co_await delay;
  Invoke("ShowBanner", kBannerDelay);
  lastLevelFlag = false;
  timeLeftForDisablingBarriers = totalTimeForDisablingBarriers;
  timeLeftForDisablingGrannies = totalTimeForDisablingGrannies;
  // Asks the world for the manager instead of reading `_gameManager`, so it does not depend on
  // AwakeFunction having run first.
  if (!inChallenge(world()))
    InvokeRepeating("checkRewaredVideoAvailable", kSkipCheckFirst, kSkipCheckEvery);
}

void GameplayHandler::LoadScene(int /*index*/) {
  Show(gameplayScene, true);
  _levelFunctionality = LevelFunctionality::instance(world());
}

void GameplayHandler::popupCheckerAfterLevelGenerated() {
  // A challenge's introduction is its start popup, as a boss level's is:
  // the power-up introduction waits for its OK, and the pedestrian notices
  // belong to the regular levels they are numbered by (over the
  // introduction they covered its OK).
  if (inChallengeLevel()) {
    // With the introduction missing or already closed, no close button will start the power-up
    // check, so it starts here.
    if (!challangeModeTutorial || !challangeModeTutorial->activeSelf()) TutorialCheckForPowerUp();
    return;
  }
  // Stays -1 when the level has no notice; otherwise it is the index shared by the notice's text
  // and picture.
  int entry = -1;
  for (int i = 0; i < 3; ++i)
    if (levelNum == puzzle_texts::kPedestrianNoticeLevels[i]) entry = i;
  if (grannyPanel && entry >= 0) {
    // The introduction check waits for the notice to be closed.
    showPedestrianNotice(entry);
    return;
  }
  // On a boss level the check is left to the closing of the boss popup. A notice level whose panel
  // is missing also gets here.
  if (levelNum % puzzle_texts::kBossLevelEvery != 0) TutorialCheckForPowerUp();
}

// The caller has checked that `grannyPanel` is set and `entry` is not negative. An entry past the
// end of the texts leaves the old text standing.
void GameplayHandler::showPedestrianNotice(int entry) {
  if (grannyText && entry < static_cast<int>(grannyTextArr.size()))
    grannyText->text = grannyTextArr[entry];
  // Goes through the whole list so that a picture left on from another notice is switched off.
  for (int i = 0; i < static_cast<int>(grannySpritesArr.size()); ++i)
    Show(grannySpritesArr[i], i == entry);
  grannyPanel->SetActive(true);
}

// A null `popUp` closes nothing but still starts the introduction check.
void GameplayHandler::CheckOnPopUpClosed(GameObject* popUp) {
  if (popUp) popUp->SetActive(false);
  TutorialCheckForPowerUp();
}
