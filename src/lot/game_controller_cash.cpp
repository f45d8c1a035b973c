// GameController: the cash counter, its label and the tutorial hand.
#include <string>

#include "lot/game_controller.h"
#include "lot/lot_names.h"
#include "lot/next_level_purchase.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_ranges.h"

namespace {

// Cash at which tutorial steps 2, 3 and 4 show the hand; steps 0 and 1
// show it whenever they are tried.
int cashToShowStep(int step) {
  switch (step) {
    case 2:
      return 100;
    case 3:
      return 150;
    case 4:
      return 6000;
    default:
      return 0;
  }
}

constexpr int kLastTutorialStep = 4;
// The step whose hand points at the next-lot offer.
constexpr int kOfferStep = 4;

}  // namespace

void GameController::increaseCash(int cash) {
  SaveData* s = save();
  // Held at the int's largest value like the shop's cash, never wrapped.
  s->Cash = SaturatingAdd(s->Cash, SaturatingMultiply(cash, isTwoX));
  GSF_SaveLoad::SaveProgress(world());
  playCashChange(CashCollect);
  const int step = s->LotManagementTutorial;
  if (step >= 2 && step <= 4) moveShowHandToPos();
}

void GameController::decreaseCash(int cash) {
  SaveData* s = save();
  s->Cash -= cash;
  GSF_SaveLoad::SaveProgress(world());
  playCashChange(CashDetect);
  const int step = s->LotManagementTutorial;
  if (step == 3 || step == 4) disabelHandObj();
}

void GameController::playCashChange(const platform::AudioClip& clip) {
  if (platform::Animator* a = cashAni.get()) a->Play(lot_names::kCashTextAni);
  if (platform::AudioSource* source = g_AudioSource.get()) source->PlayOneShot(clip);
  updateCashText();
  onUpdateCashEventForPurchase(world()).Invoke();
}

void GameController::updateCashText() {
  if (SaveData* s = save(); s && CashText) CashText->text = std::to_string(s->Cash);
}

void GameController::moveShowHandToPos() {
  SaveData* s = save();
  const int step = s->LotManagementTutorial;
  if (step < 0 || step > kLastTutorialStep || s->Cash < cashToShowStep(step)) return;
  // The offer shows only once every bay is owned: until then the step waits
  // for a later payment, so that the hand never points at nothing.
  if (step == kOfferStep && !nextLevelOfferShown()) return;
  if (platform::GameObject* panel = TutorialPanel.get()) panel->SetActive(true);
  if (platform::GameObject* hand = handObj.get()) {
    hand->SetActive(true);
    if (static_cast<size_t>(step) < moveHandPos.size() && moveHandPos[static_cast<size_t>(step)])
      hand->transform().localPosition =
          moveHandPos[static_cast<size_t>(step)]->transform().localPosition;
  }
  s->LotManagementTutorial = step + 1;
  GSF_SaveLoad::SaveProgress(world());
}

bool GameController::nextLevelOfferShown() {
  const LevelInfo* level = shownLevel();
  const platform::GameObject* holder = level ? level->nextlevelPurchaseObj.get() : nullptr;
  const auto* offer = holder ? holder->GetComponent<NextLevelPurchase>() : nullptr;
  return offer && offer->priceObj && offer->priceObj->activeInHierarchy();
}

void GameController::disabelHandObj() {
  if (platform::GameObject* panel = TutorialPanel.get()) panel->SetActive(false);
  if (platform::GameObject* hand = handObj.get()) hand->SetActive(false);
}
