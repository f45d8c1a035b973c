/*
 * Brings the main menu up in stages and then answers the back key and the loading bar each frame.
 * Awake registers the menu and schedules the banner, Start reads the record afresh and copies the
 * scene's prices, and StartFunction, a moment later, applies settings, gift, shop and lot mode.
 * These stages share `_saveData`, which Start has to set before StartFunction runs; the steps that
 * need the record do nothing when it is null.
 */
#include "frontend/gsf_main_menu.h"

#include "ads/analytics/analytics_events.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/gsf_ads_manager.h"
#include "ads/my_ads_manager.h"
#include "frontend/pref_keys.h"
#include "frontend/screen_fader.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"

namespace {
constexpr const char* kShowAds = "ShowAds";
constexpr const char* kStartFunction = "StartFunction";
}  // namespace

GSF_MainMenu* GSF_MainMenu::instance(const platform::World& world) {
  return world.registered<GSF_MainMenu>();
}

const platform::NamedOperations* GSF_MainMenu::operations() const {
  // Built once, on the first call. The constants that name entries here are the ones passed to
  // Invoke, so a delayed call and its entry cannot drift apart.
  static const auto table = platform::NamedOperations::of<GSF_MainMenu>({
      {kShowAds, &GSF_MainMenu::ShowAds},
      {kStartFunction, &GSF_MainMenu::StartFunction},
      {"UpdateCoins", &GSF_MainMenu::UpdateCoins},
      {"Exit", &GSF_MainMenu::Exit},
  });
  return &table;
}

void GSF_MainMenu::Awake() {
  if (!instance(world())) world().registerInstance(this);
  Invoke(kShowAds, kShowAdsDelaySeconds);
}

void GSF_MainMenu::Start() {
  // Every visit works on a record read afresh from the save file.
  LoadProgressRecord(world(), true);
  if (ScreenFader* fader = ScreenFader::Instance(world()))
    fader->FadeOut(kFadeOutSeconds, {}, true);
  _saveData = SaveData::Instance(world());
  // Copied before the shop writes saved prices, 0 for a bought pack, into the working arrays;
  // ResetSaveData puts the list prices back from these copies.
  listVehiclePrices_ = vehiclesPriceArr;
  listTrailPrices_ = trailsPriceArr;
  Invoke(kStartFunction, kStartFunctionDelaySeconds);
}

void GSF_MainMenu::Update() {
  onBackRequested();
  if (!async || !fillbar) return;
  fillbar->fillAmount = LoadingBarFill(async->progress());
}

void GSF_MainMenu::onBackRequested() {
  using Back = platform::Application::BackRequest;
  // Taken before the dialog is checked, so without an ExitDialogue the request is used up and
  // dropped.
  const Back request = world().app().TakeBackRequest();
  if (request == Back::None || !ExitDialogue) return;
  // Back (or closing the window) asks first; asked again, back keeps
  // playing and closing the window leaves.
  if (!ExitDialogue->activeSelf())
    ExitDialogue->SetActive(true);
  else if (request == Back::CloseWindow)
    Exit();
  else
    ExitDialogue->SetActive(false);
}

void GSF_MainMenu::StartFunction() {
  world().time().timeScale = 1;
  world().audioListener().pause = false;
  // PlayChallangeLevel sets this flag on the session, which outlives the scene; left set, it would
  // still mark a normal puzzle as a challenge.
  GameManager::Instance(world()).isChallangeLevel = false;
  if (ExitDialogue) ExitDialogue->SetActive(false);
  applyStoredSettings();
  attachSettingListeners();
  givePowerUpGift();
  UpdateCoins();
  prepareShop();
  unlockLotMode();
  FirebaseAnalytics::Event(world(), analytics_events::kMenuStarted, analytics_events::kMenuStarted,
                           analytics_events::kStarted);
}

void GSF_MainMenu::givePowerUpGift() {
  // The hints came after the gift of the other three: every player's first ones.
  if (!world().prefs().HasKey(pref_keys::kHintPowerUps))
    world().prefs().SetInt(pref_keys::kHintPowerUps, kPowerUpGift);
  // The flag lives in the preferences and is set only when there is a record to receive the gift,
  // so a visit without one leaves the gift for later.
  if (world().prefs().GetInt(pref_keys::kPowerUpsGift, 0) != 0 || !_saveData) return;
  world().prefs().SetInt(pref_keys::kPowerUpsGift, 1);
  // Set, not added: each count becomes 2 whatever it was before.
  _saveData->BarrierPowerUps = kPowerUpGift;
  _saveData->CharacterPowerUps = kPowerUpGift;
  _saveData->HammerPowerUps = kPowerUpGift;
  _saveData->BarrierPowerUpTutorial = false;
  _saveData->CharacterPowerUpTutorial = false;
  _saveData->HammerPowerUpTutorial = false;
  GSF_SaveLoad::SaveProgress(world());
}

void GSF_MainMenu::unlockLotMode() {
  if (!_saveData) return;
  // ParkingLevel 30 is not enough and 31 is, which means level 30 has been passed. Once the flag
  // is set it keeps the mode open by itself.
  if (_saveData->ParkingLevel > kLotUnlockAfterLevel || _saveData->isLotManagementUnlocked) {
    _saveData->isLotManagementUnlocked = true;
    GSF_SaveLoad::SaveProgress(world());
  }
  // Both ways: after a reset of the progress the button locks again.
  const bool open = _saveData->isLotManagementUnlocked;
  if (platform::GameObject* button = lotMngmntModeBtn.get()) {
    if (auto* b = button->GetComponent<platform::Button>()) b->interactable = open;
    // The button's first child is visible only while the mode is locked.
    if (button->childCount() > 0) button->child(0)->SetActive(!open);
  }
}

void GSF_MainMenu::UpdateCoins() {
  if (!_saveData) return;
  if (availableCash) availableCash->text = std::to_string(_saveData->Cash);
  if (availableCoins) availableCoins->text = std::to_string(_saveData->Coins);
  if (totalScore) totalScore->text = std::to_string(_saveData->Score);
}

void GSF_MainMenu::ShowAds() {
  // The facade may be missing in a run without ads; then there is no banner.
  if (MyAdsManager::instance(world())) GSF_AdsManager::ShowBanner(world());
}
