// GameController: the cash counter, its label and the tutorial hand.
#include <string>

#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/lot_names.h"
#include "lot/next_level_purchase.h"
#include "lot/start_point.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_ranges.h"

namespace {

constexpr int kLastTutorialStep = 4;
// The steps whose hand points at the next bay for sale, the next stand for
// sale and the next-lot offer.
constexpr int kBayTagStep = 2;
constexpr int kStandTagStep = 3;
constexpr int kOfferStep = 4;

}  // namespace

void GameController::increaseCash(int cash) {
  SaveData* s = save();
  // Held at the int's largest value like the shop's cash, never wrapped.
  s->Cash = SaturatingAdd(s->Cash, SaturatingMultiply(cash, isTwoX));
  GSF_SaveLoad::SaveProgress(world());
  playCashChange(CashCollect);
  if (handPointsAtTag(s->LotManagementTutorial)) moveShowHandToPos();
}

// Does not test the balance: the purchase methods compare the price first. A saved step of 3 means
// the hand for step 2 was shown, since moveShowHandToPos stores the following step, so spending
// the cash hides it.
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

bool GameController::handPointsAtTag(int step) {
  return step >= kBayTagStep && step <= kOfferStep;
}

void GameController::moveShowHandToPos() {
  SaveData* s = save();
  const int step = s->LotManagementTutorial;
  if (step < 0 || step > kLastTutorialStep) return;
  // A tag bought before the hand came to it (with cash from the shop) needs
  // no showing: the hand would point at a bay or stand the player owns. The
  // next step shows at the next payment, as a shown one would.
  if (handsTagSold(step)) {
    s->LotManagementTutorial = step + 1;
    GSF_SaveLoad::SaveProgress(world());
    return;
  }
  // A tag step waits for the payment that makes what the tag sells
  // affordable, so that a press where the hand points buys it.
  if (handPointsAtTag(step)) {
    const int price = priceOfWhatTheHandPointsAt(step);
    if (price < 0 || s->Cash < price) return;
  }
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

const ParkingLotLevelsSaveableData* GameController::ownedOnShownLevel() {
  const SaveData* s = save();
  if (!shownLevel() || !s->ParkingLotLevelData ||
      static_cast<size_t>(currentLevel) >= s->ParkingLotLevelData->size())
    return nullptr;
  return &(*s->ParkingLotLevelData)[static_cast<size_t>(currentLevel)];
}

GameController::OnSale GameController::nextOnSale() {
  OnSale sale;
  LevelInfo* L = shownLevel();
  const ParkingLotLevelsSaveableData* owned = ownedOnShownLevel();
  if (!owned) return sale;
  // Only the bay and the stand whose tags the hand points at: a press on
  // the hand never buys one elsewhere.
  if (owned->ParkingSlotsToActive == L->handSpot &&
      static_cast<size_t>(L->handSpot) < L->parkObjs.size())
    sale.spot = L->parkObjs[static_cast<size_t>(L->handSpot)].get();
  if (owned->StartStandsToAvtive == L->handStand &&
      static_cast<size_t>(L->handStand) < L->standObjs.size())
    sale.stand = L->standObjs[static_cast<size_t>(L->handStand)].get();
  // The offer shows only once every bay is owned: until then it is not for
  // sale here, so that the hand never points at nothing.
  const platform::GameObject* holder = L->nextlevelPurchaseObj.get();
  auto* offer = holder ? holder->GetComponent<NextLevelPurchase>() : nullptr;
  if (offer && offer->priceObj && offer->priceObj->activeInHierarchy()) sale.offer = offer;
  return sale;
}

bool GameController::handsTagSold(int step) {
  const ParkingLotLevelsSaveableData* owned = ownedOnShownLevel();
  if (!owned) return false;
  if (step == kBayTagStep) return owned->ParkingSlotsToActive > shownLevel()->handSpot;
  return step == kStandTagStep && owned->StartStandsToAvtive > shownLevel()->handStand;
}

int GameController::priceOfWhatTheHandPointsAt(int step) {
  const OnSale sale = nextOnSale();
  if (step == kBayTagStep) return sale.spot ? sale.spot->ParkPointPrice : -1;
  if (step == kStandTagStep) return sale.stand ? sale.stand->StandPrice : -1;
  return step == kOfferStep && sale.offer ? sale.offer->nextLevelPrice : -1;
}

void GameController::buyWhatTheHandPointsAt(int step) {
  const OnSale sale = nextOnSale();
  if (step == kBayTagStep && sale.spot)
    OnDestinationPointsPurchaseClick(sale.spot);
  else if (step == kStandTagStep && sale.stand)
    OnstartPointsPurchase(sale.stand);
  else if (step == kOfferStep && sale.offer)
    onNextLevelPurchase(sale.offer);
}

// The hand's first two steps live only as long as the scene: the chosen
// stand is forgotten with it. A step shown but not done when the player
// left is shown again at the next car: the stand's (step 1, hand on the
// stand), and the bay's while no car has paid yet (step 2 is also the wait
// for the first bay's price once the first car was sent).
void GameController::resumeTutorial() {
  SaveData* s = save();
  if (s->LotManagementTutorial == 1 || (s->LotManagementTutorial == 2 && s->Cash == 0))
    s->LotManagementTutorial = 0;
}

void GameController::tutorialSelectionLost() {
  SaveData* s = save();
  const platform::GameObject* hand = handObj.get();
  if (s->LotManagementTutorial != 2 || !hand || !hand->activeSelf()) return;
  // Back to the stand's step: the hand shows there at the next car.
  disabelHandObj();
  s->LotManagementTutorial = 0;
  GSF_SaveLoad::SaveProgress(world());
}

void GameController::disabelHandObj() {
  if (platform::GameObject* panel = TutorialPanel.get()) panel->SetActive(false);
  if (platform::GameObject* hand = handObj.get()) hand->SetActive(false);
}
