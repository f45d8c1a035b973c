// The main menu's modes: the two play buttons, the challenge list and the
// scene load behind the loading bar.
#include "ads/analytics/analytics_events.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/my_ads_manager.h"
#include "frontend/challenge_unlock.h"
#include "frontend/gsf_main_menu.h"
#include "frontend/helper.h"
#include "frontend/menu_parts.h"
#include "frontend/menu_texts.h"
#include "frontend/pref_keys.h"
#include "frontend/scene_names.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"

namespace {
// Layout of a challenge entry.
constexpr size_t kPriceChild = 0;
// These are positions among the entry's children in the scene, so reordering the children there
// means changing them here.
constexpr size_t kClearedMarkChild = 1;
constexpr size_t kLockChild = 3;
}  // namespace

void GSF_MainMenu::onMenuPlayClick(int modeNum) {
  if (modeNum == 0) StartCoroutine(loadScene(scene_names::kPuzzle));
  if (modeNum == 1) StartCoroutine(loadScene(scene_names::kLot));
  FirebaseAnalytics::Event(world(), analytics_events::kMenuEnded, analytics_events::kMenuEnded,
                           analytics_events::kEnded);
}

void GSF_MainMenu::PlayChallangeLevel(int num) {
  if (!_saveData) return;
  // Challenge 3 costs 200 x 3 + 200 = 800 coins: a player with 800 may play, one with 799 gets the
  // toast and nothing changes.
  const int cost = ChallangePrice(num);
  if (_saveData->Coins < cost) {
    Helper::ShowMessage(challangeModeToast.get(), menu_texts::kNotEnoughForChallange,
                        platform::Color::black(), kChallangeToastSeconds);
    return;
  }
  // The charge is saved before the scene changes, because the menu and the map read the record
  // afresh from the file and would bring unsaved coins back.
  _saveData->Coins -= cost;
  GSF_SaveLoad::SaveProgress(world());
  UpdateCoins();
  GameManager& session = GameManager::Instance(world());
  // The session carries the choice into the puzzle scene, so both fields are set before the load
  // starts. The flag stays set until the menu's StartFunction clears it.
  session.CurrentChallangeLevel = num;
  session.isChallangeLevel = true;
  StartCoroutine(loadScene(scene_names::kPuzzle));
}

// The name is taken by value so that the coroutine owns it; a reference could dangle once the
// caller has gone on.
platform::Sequence GSF_MainMenu::loadScene(std::string scenename) {
  if (MyAdsManager* ads = MyAdsManager::instance(world())) ads->HideAdmobBanner();
  if (loadingscreen) loadingscreen->SetActive(true);
  async = world().scenes().LoadSceneAsync(scenename);
  // This copy keeps the operation alive during the wait, while Update reads the member for the
  // bar.
  const std::shared_ptr<platform::AsyncOperation> load = async;
  while (!load->isDone()) co_await platform::NextFrame{};
}

void GSF_MainMenu::prepareChallanges() {
  if (!_saveData) return;
  // Both ways: after a reset of the progress the open entries lock again.
  for (int k = 1; k <= kChallangeCount; ++k) {
    // Challenges count from 1 and the array from 0, so challenge 10 is entry 9.
    platform::GameObject* entry = challangeLevelsArr[k - 1].get();
    const bool open = challenge_unlock::IsOpen(*_saveData, k);
    menu_parts::Show(menu_parts::Child(entry, kLockChild), !open);
    menu_parts::SetInteractable(entry, open);
  }
  for (int k = 1; k <= kChallangeCount; ++k) {
    platform::GameObject* entry = challangeLevelsArr[k - 1].get();
    const std::string price = std::to_string(ChallangePrice(k));
    menu_parts::SetText(menu_parts::Child(menu_parts::Child(entry, kPriceChild), 0), price);
    platform::GameObject* cleared = menu_parts::Child(entry, kClearedMarkChild);
    // The cleared mark carries its own copy of the price, so both labels are written.
    menu_parts::SetText(menu_parts::Child(cleared, 0), price);
    // ResetSaveData builds the same key to forget a cleared challenge, so the two places must
    // change together. A missing key reads as 0, not cleared.
    const std::string key = pref_keys::kChallangeCleared + std::to_string(k);
    menu_parts::Show(cleared, world().prefs().GetInt(key, 0) == 1);
  }
}

void GSF_MainMenu::explainLockedChallange(int num) {
  // Only informs: nothing is charged or loaded. The price comes from the same function as the
  // charge, so the two agree.
  Helper::ShowMessage(challangeModeToast.get(),
                      challenge_unlock::LockedMessage(num, ChallangePrice(num)),
                      platform::Color::black(), kChallangeToastSeconds);
}
