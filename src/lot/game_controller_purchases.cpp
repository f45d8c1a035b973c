// GameController: buying the next stand, the next spot and the next lot
// level. Only the next one in line is for sale, each purchase is saved at
// once, and the saved counts are the truth the next start-up reads.
#include <string>

#include "ads/analytics/analytics_events.h"
#include "ads/analytics/firebase_analytics.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/next_level_purchase.h"
#include "lot/start_point.h"
#include "lot/start_stand_handler.h"
#include "platform/physics/physics.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"

namespace {

// An empty reference is skipped, so a scene may leave out a price tag or border lines.
void show(const platform::Ref<platform::GameObject>& o, bool on) {
  if (platform::GameObject* g = o.get()) g->SetActive(on);
}

// Taps are found by a ray cast, so a bought stand or spot needs its box enabled before it can be
// chosen.
void enableTapVolume(platform::Component& c) {
  if (auto* box = c.GetComponent<platform::BoxCollider>()) box->setEnabled(true);
}

void sendEvent(platform::World& world, const std::string& name, const char* value) {
  FirebaseAnalytics::Event(world, name, name, value);
}

}  // namespace

// The saved count doubles as the index of the stand for sale: with 2 owned, index 2 is unlocked,
// the count becomes 3 and index 3 gets the price tag. The stand passed in supplies the price and
// the subscription to drop, so it must be that same next stand.
void GameController::OnstartPointsPurchase(StartPoint* current) {
  SaveData* s = save();
  LevelInfo* L = shownLevel();
  if (!current || !L || s->Cash < current->StandPrice) return;
  // A reference into the save data, so the raised count below is what SaveProgress writes.
  ParkingLotLevelsSaveableData& S = (*s->ParkingLotLevelData)[static_cast<size_t>(currentLevel)];
  // Nothing is left to sell. This also keeps the index valid for onStandPointPurchaseSuccessful,
  // which does not check it.
  if (S.StartStandsToAvtive >= static_cast<int>(L->standObjs.size())) return;
  onStandPointPurchaseSuccessful(S.StartStandsToAvtive);
  // This saves and notifies while the count is still the old one, which is why the count is saved
  // again after it is raised.
  decreaseCash(current->StandPrice);
  S.StartStandsToAvtive += 1;
  GSF_SaveLoad::SaveProgress(world());
  NotificationList& cashChanged = onUpdateCashEventForPurchase(world());
  cashChanged.Unsubscribe(current, &StartPoint::setPurchaseStatusText);
  if (S.StartStandsToAvtive < static_cast<int>(L->standObjs.size()))
    if (StartPoint* next = L->standObjs[static_cast<size_t>(S.StartStandsToAvtive)].get()) {
      show(next->priceObj, true);
      cashChanged.Subscribe(next, &StartPoint::setPurchaseStatusText);
    }
  // The next stand subscribed after decreaseCash had notified, so it needs this second call to set
  // its price display for the cash that remains.
  cashChanged.Invoke();
  sendEvent(world(), analytics_events::StandLotPurchasedEvent(currentLevel, S.StartStandsToAvtive),
            analytics_events::kStandPointPurchased);
}

// Expects a shown level and an index inside its stand list. Besides unlocking the stand, it adds
// the index to the free slots of the StartStandHandler.
void GameController::onStandPointPurchaseSuccessful(int currentPoint) {
  StartPoint* stand = shownLevel()->standObjs[static_cast<size_t>(currentPoint)].get();
  if (!stand) return;
  stand->CurrentStandSituation = CurrentParkState::IsFree;
  stand->isUnlocked = true;
  show(stand->priceObj, false);
  show(stand->BorderLinesToEnable, true);
  enableTapVolume(*stand);
  if (StartStandHandler* stands = startPointRef.get())
    stands->noOfAvailaleSlots.push_back(currentPoint);
}

// Follows the order of OnstartPointsPurchase, then applies what depends on the number of owned
// spots: numbered cars, special cars, the camera move and, after the last spot, the next-level
// offer.
void GameController::OnDestinationPointsPurchaseClick(DestinationHandler* current) {
  SaveData* s = save();
  LevelInfo* L = shownLevel();
  if (!current || !L || s->Cash < current->ParkPointPrice) return;
  ParkingLotLevelsSaveableData& S = (*s->ParkingLotLevelData)[static_cast<size_t>(currentLevel)];
  const int spots = static_cast<int>(L->parkObjs.size());
  if (S.ParkingSlotsToActive >= spots) return;
  onDestinationPointPurchaseSuccessful(S.ParkingSlotsToActive);
  decreaseCash(current->ParkPointPrice);
  S.ParkingSlotsToActive += 1;
  GSF_SaveLoad::SaveProgress(world());
  NotificationList& cashChanged = onUpdateCashEventForPurchase(world());
  cashChanged.Unsubscribe(current, &DestinationHandler::checkPurchaseStatus);
  if (S.ParkingSlotsToActive < spots) {
    if (DestinationHandler* next = L->parkObjs[static_cast<size_t>(S.ParkingSlotsToActive)].get()) {
      show(next->priceObj, true);
      cashChanged.Subscribe(next, &DestinationHandler::checkPurchaseStatus);
    }
  } else {
    showNextLevelOffer(*L);
  }
  StartStandHandler* stands = startPointRef.get();
  // The count rises by one per purchase, so equality matches on one purchase: a threshold of 4
  // fires when the fourth spot is bought. Thresholds at or below the starting count are not met
  // here.
  if (stands && L->startPlacingOtherCars == S.ParkingSlotsToActive)
    stands->startPlacingOtherCars = true;
  if (stands && L->startPlacingNumCars == S.ParkingSlotsToActive)
    stands->startPlacingNumCars = true;
  // Unlike the two tests above, this holds for later purchases in the level too, so playCamAni is
  // called again for them.
  if (S.ParkingSlotsToActive >= L->MoveCamToNextPos) playCamAni();
  // A kind joins these lists when a spot for it is bought. The enum value is stored, so a NumThree
  // spot adds 2; a spot with both types set adds to both lists.
  if (stands && current->Destinationtype != Destinationtype::None)
    stands->numCountList.push_back(lot_enums::Value(current->Destinationtype));
  if (stands && current->SecondryDestinationtype != Destinationtype::None)
    stands->otherAllTypeofPointList.push_back(lot_enums::Value(current->SecondryDestinationtype));
  cashChanged.Invoke();
  sendEvent(world(), analytics_events::ParkLotPurchasedEvent(currentLevel, S.ParkingSlotsToActive),
            analytics_events::kParkPointPurchased);
}

// Has the same preconditions as the stand version, but also shows the bay number and keeps no list
// of free indices.
void GameController::onDestinationPointPurchaseSuccessful(int currentPoint) {
  DestinationHandler* spot = shownLevel()->parkObjs[static_cast<size_t>(currentPoint)].get();
  if (!spot) return;
  spot->Parkingsituation = CurrentParkState::IsFree;
  spot->isUnlocked = true;
  show(spot->priceObj, false);
  show(spot->numObj, true);
  show(spot->LineObjsToEnable, true);
  enableTapVolume(*spot);
}

// Charges the price, saves the raised level and reloads the active scene, whose start-up then
// reads the new level from the save.
void GameController::onNextLevelPurchase(NextLevelPurchase* currentpurchase) {
  SaveData* s = save();
  if (!currentpurchase || s->Cash < currentpurchase->nextLevelPrice) return;
  // Must come before the notification is emptied, because it still calls the subscribers.
  decreaseCash(currentpurchase->nextLevelPrice);
  s->LotManagementLevel += 1;
  GSF_SaveLoad::SaveProgress(world());
  NotificationList& cashChanged = onUpdateCashEventForPurchase(world());
  if (LevelInfo* L = shownLevel(); L && L->nextlevelPurchaseObj)
    if (auto* offer = L->nextlevelPurchaseObj->GetComponent<NextLevelPurchase>())
      cashChanged.Unsubscribe(offer, &NextLevelPurchase::setPurchaseStatusText);
  // The scene is about to be replaced.
  cashChanged.Clear();
  sendEvent(world(), analytics_events::NextLevelPurchasedEvent(s->LotManagementLevel),
            analytics_events::kNextPurchased);
  StartCoroutine(startLoading(world().scenes().activeSceneName()));
}
