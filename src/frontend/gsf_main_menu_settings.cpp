// The main menu's settings panel (volume, quality, vibration, progress
// reset, problem report), its links and its exit.
#include "frontend/gsf_main_menu.h"
#include "frontend/helper.h"
#include "frontend/link_opening.h"
#include "frontend/menu_texts.h"
#include "frontend/pref_keys.h"
#include "frontend/quality_settings.h"
#include "frontend/user_report.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/level_stars.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"

namespace {
// The volume a cancel restores when none was ever saved: the listener's
// construction volume, so that closing the panel never mutes the game.
constexpr float kUnsavedVolume = 1;
}  // namespace

// Brings stored choices into force and onto the widgets. The widgets are set without notifying, so
// showing a value does not run the listeners that would store it again. A missing key leaves the
// scene's setting alone.
void GSF_MainMenu::applyStoredSettings() {
  platform::PlayerPrefs& prefs = world().prefs();
  if (prefs.HasKey(pref_keys::kMasterVolume)) {
    const float volume = prefs.GetFloat(pref_keys::kMasterVolume);
    world().audioListener().volume = volume;
    if (sfxSlider) sfxSlider->SetValueWithoutNotify(volume);
  }
  if (prefs.HasKey(pref_keys::kQualityLevel)) {
    const int stored = prefs.GetInt(pref_keys::kQualityLevel);
    // A stored 1 sets the toggles to off, on, off and applies level 1. A number outside 0..2 turns
    // them all off and applies nothing.
    for (int i = 0; i < kQualityLevels; ++i) {
      if (platform::Toggle* t = qualityButtons[i].get()) t->SetIsOnWithoutNotify(i == stored);
      if (i == stored) selectQualitylevel(stored);
    }
  }
  if (vibration && _saveData) vibration->SetIsOnWithoutNotify(_saveData->usevibration);
}

void GSF_MainMenu::attachSettingListeners() {
  // The listeners hold a reference they check on each call instead of a bare this, so a widget
  // that outlives the menu calls nothing.
  platform::Ref<GSF_MainMenu> self(this);
  for (int i = 0; i < kQualityLevels; ++i)
    if (platform::Toggle* t = qualityButtons[i].get())
      t->onValueChanged.AddListener([self, i](bool) {
        if (GSF_MainMenu* menu = self.get()) menu->selectQualitylevel(i);
      });
  if (vibration)
    vibration->onValueChanged.AddListener([self](bool on) {
      if (GSF_MainMenu* menu = self.get()) menu->selectVibration(on ? 1 : 0);
    });
  if (sfxSlider)
    sfxSlider->onValueChanged.AddListener([self](float) {
      if (GSF_MainMenu* menu = self.get()) menu->SetSoundVolume();
    });
}

// Changes only what is heard now, so the player can try a volume: saveSettings stores it and
// cancelSettings goes back to the stored one.
void GSF_MainMenu::SetSoundVolume() {
  if (sfxSlider) world().audioListener().volume = sfxSlider->value();
}

void GSF_MainMenu::saveSettings() {
  if (!sfxSlider) return;
  world().prefs().SetFloat(pref_keys::kMasterVolume, sfxSlider->value());
  world().prefs().Save();
}

// Takes back the volume alone; quality and vibration are stored the moment they are chosen.
void GSF_MainMenu::cancelSettings() {
  const platform::PlayerPrefs& prefs = world().prefs();
  const float volume = prefs.HasKey(pref_keys::kMasterVolume)
                           ? prefs.GetFloat(pref_keys::kMasterVolume)
                           : kUnsavedVolume;
  world().audioListener().volume = volume;
  // The slider shows what is in force again when the panel next opens.
  if (sfxSlider) sfxSlider->SetValueWithoutNotify(volume);
}

// Applies the level and stores it in the same step, without waiting for saveSettings.
void GSF_MainMenu::selectQualitylevel(int index) {
  qualityindex = index;
  SetQualityLevel(world(), index, false);
  world().prefs().SetInt(pref_keys::kQualityLevel, index);
}

// Vibration lives in the progress record, not in the preferences, which is why a progress reset
// has to refresh its toggle too.
void GSF_MainMenu::selectVibration(int value) {
  if (!_saveData) return;
  _saveData->usevibration = value != 0;
  GSF_SaveLoad::SaveProgress(world());
}

void GSF_MainMenu::ResetSaveData() {
  GSF_SaveLoad::DeleteProgress(world());
  // The player's flags in the preferences go with the record, so that the
  // reset player is a new one: the power-up and hint gifts again, no
  // challenge won, no stars, the hint introduced again.
  // Settings (volume, quality) and the consent stay.
  platform::PlayerPrefs& prefs = world().prefs();
  prefs.DeleteKey(pref_keys::kPowerUpsGift);
  prefs.DeleteKey(pref_keys::kHintPowerUps);
  prefs.DeleteKey(pref_keys::kHintPowerUpTutorial);
  for (int k = 1; k <= kChallangeCount; ++k)
    prefs.DeleteKey(pref_keys::kChallangeCleared + std::to_string(k));
  for (int level = 1; level <= GameManager::totalParkingLevels; ++level)
    prefs.DeleteKey(kLevelStarsKey + std::to_string(level));
  prefs.Save();
  // A fresh record, written at once as the first file of a new player.
  LoadProgressRecord(world(), true);
  _saveData = SaveData::Instance(world());
  vehiclesPriceArr = listVehiclePrices_;
  trailsPriceArr = listTrailPrices_;
  FetchSaveableInfo();
  // Everything the menu shows of the old player goes at once.
  givePowerUpGift();
  FetchFromSavedData();
  prepareChallanges();
  writePriceLabels();
  SettingHighlightsInStore();
  unlockLotMode();
  UpdateCoins();
  if (vibration && _saveData) vibration->SetIsOnWithoutNotify(_saveData->usevibration);
  Helper::ShowMessage(toastMsg.get(), menu_texts::kProgressReset, platform::Color::white(),
                      kShopToastSeconds);
}

void GSF_MainMenu::reportProblem() {
  const bool saved = UserReportClient::of(world()).SendReport().has_value();
  Helper::ShowMessage(toastMsg.get(), saved ? menu_texts::kReportSaved : menu_texts::kReportFailed,
                      platform::Color::white(), kShopToastSeconds);
}

void GSF_MainMenu::ShowRateUs() {
  OpenLinkFromScreen(world(), rateUsLink, toastMsg.get());
}

void GSF_MainMenu::MoreFunBtn() {
  OpenLinkFromScreen(world(), moreFunLink, toastMsg.get());
}

void GSF_MainMenu::privacyBtn() {
  OpenLinkFromScreen(world(), privacyLink, toastMsg.get());
}

// Leaves the game at once with exit code 0; the settings are not saved here.
void GSF_MainMenu::Exit() {
  world().app().Quit(0);
}
