// GameplayHandler: the first-use introduction of a power-up button.
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle/scene_refs.h"

namespace {

// The introduction waits this long after the level or popup, real seconds.
constexpr float kIntroductionDelay = 1.5f;

}  // namespace

void GameplayHandler::TutorialCheckForPowerUp() {
  StartCoroutine(powerUpIntroduction());
}

platform::Sequence GameplayHandler::powerUpIntroduction() {
  co_await platform::WaitForSecondsRealtime{kIntroductionDelay};
  SaveData* save = _saveData;
  LevelFunctionality* level = _levelFunctionality.get();
  if (!save || !level) co_return;
  struct Candidate {
    int stock;
    bool* shown;
    bool levelHasIt;
    ObjectRef button;
    ObjectRef panel;
  };
  const Candidate candidates[] = {
      {save->BarrierPowerUps, &save->BarrierPowerUpTutorial, level->hasBarriers(),
       disableBarriersPowerUpBtn, barrierTutorialPanel},
      {save->CharacterPowerUps, &save->CharacterPowerUpTutorial,
       static_cast<bool>(level->characters), disableGranniesPowerUpBtn, characterTutorialPanel},
      {save->HammerPowerUps, &save->HammerPowerUpTutorial,
       static_cast<bool>(level->vehiclesContainer), hammerPowerUpBtn, hammerTutorialPanel},
  };
  for (const Candidate& c : candidates) {
    if (c.stock < 1 || *c.shown) continue;
    // Only the first candidate is tried: a later one waits for another level.
    if (!c.levelHasIt || !c.button || !c.button->activeInHierarchy()) break;
    *c.shown = true;
    GSF_SaveLoad::SaveProgress(world());
    scene_refs::Show(c.panel, true);
    isTutorialActiveFlag = true;
    scene_refs::ShowHand(c.button, true);
    co_return;
  }
  // The hint's button, whose stock is kept apart, on a level that showed none of them.
  introduceHint();
}
