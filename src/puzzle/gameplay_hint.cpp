// GameplayHandler: the hint power-up (the next move of a shortest way from
// the board as it stands, shown by the scene), its stock, its introduction,
// and the stars of a win.
#include <string>

#include "ads/analytics/analytics_events.h"
#include "ads/analytics/firebase_analytics.h"
#include "frontend/pref_keys.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/level_stars.h"
#include "progress/save_data_ranges.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/scene_refs.h"

namespace {

using scene_refs::SetText;
using scene_refs::Show;

// The first level shows its moves by hand: the hint is introduced from the next.
constexpr int kHintIntroductionLevel = 2;

}  // namespace

int GameplayHandler::HintStock() const {
  return std::max(0, world().prefs().GetInt(pref_keys::kHintPowerUps, 0));
}

void GameplayHandler::setHintStock(int stock) {
  world().prefs().SetInt(pref_keys::kHintPowerUps, stock);
  SetText(hintCount, std::to_string(stock));
}

void GameplayHandler::HintPowerUp() {
  isTutorialActiveFlag = false;
  const int stock = HintStock();
  if (stock <= 0) {
    openBuyPanel(kHintPowerUpID);
    return;
  }
  // A hint is spent only when the board had one to show.
  if (!showHint || !showHint()) return;
  setHintStock(stock - 1);
  // A player who found the button needs no introduction to it (one due
  // later in this level would hold back the swipe the hint shows).
  world().prefs().SetInt(pref_keys::kHintPowerUpTutorial, 1);
  Show(hintTutorialPanel, false);
  scene_refs::ShowHand(hintPowerUpBtn, false);
  const bool challenge = _gameManager && _gameManager->isChallangeLevel;
  const std::string event =
      challenge ? analytics_events::ChallangeHintUsedEvent(_gameManager->CurrentChallangeLevel)
                : analytics_events::HintUsedEvent(levelNum);
  FirebaseAnalytics::Event(world(), event, event, analytics_events::kUsed);
}

bool GameplayHandler::introduceHint() {
  platform::PlayerPrefs& prefs = world().prefs();
  if (HintStock() < 1 || prefs.GetInt(pref_keys::kHintPowerUpTutorial, 0) != 0) return false;
  if (!inChallengeLevel() && levelNum < kHintIntroductionLevel) return false;
  if (!hintPowerUpBtn || !hintPowerUpBtn->activeInHierarchy()) return false;
  prefs.SetInt(pref_keys::kHintPowerUpTutorial, 1);
  Show(hintTutorialPanel, true);
  isTutorialActiveFlag = true;
  scene_refs::ShowHand(hintPowerUpBtn, true);
  return true;
}

void GameplayHandler::showStars() {
  const int stars = StarsFor(movesMade, levelMinimum);
  for (size_t i = 0; i < completeStars.size(); ++i) {
    if (!completeStars[i]) continue;
    completeStars[i]->SetActive(levelMinimum > 0);
    // Child 0: the earned star over the empty one.
    if (completeStars[i]->childCount() > 0)
      completeStars[i]->child(0)->SetActive(static_cast<int>(i) < stars);
  }
}

void GameplayHandler::recordStars() {
  const int stars = StarsFor(movesMade, levelMinimum);
  if (stars > 0 && !inChallengeLevel()) RecordStars(world().prefs(), levelNum, stars);
}
