/*
 * Settles a tap on a spot for the car waiting on a stand. PlaceingADesiredCar takes the stand's
 * car and asks Accepts; CarCanGo then moves the car from stand to spot, or onWronGPlaceClick
 * signals the refusal. The outcome is kept on the stand, the spot and the car, whose states must
 * change together.
 */
#include "lot/parked_lot_handler.h"

#include "lot/arrival_watcher.h"
#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/input_touch_manager.h"
#include "lot/start_point.h"
#include "platform/haptics.h"
#include "platform/nav/nav_agent.h"
#include "platform/world.h"
#include "progress/save_data.h"

void ParkedLotHandler::Start() {
  thissource = GetComponent<platform::AudioSource>();
}

void ParkedLotHandler::play(const platform::AudioClip& clip) {
  if (platform::AudioSource* source = thissource.get()) source->PlayOneShot(clip);
}

// Car values run one above the spot values they match, because 0 is the simple car: car 3 needs a
// spot of value 2. Only the kind is compared here, not whether the spot is free.
bool ParkedLotHandler::Accepts(Cartype car, const DestinationHandler& spot) {
  const int c = lot_enums::Value(car);
  // A simple car may take any free spot, numbered or special.
  if (c == 0) return true;
  if (c >= 1 && c <= lot_enums::kNumberedKinds)
    return lot_enums::Value(spot.Destinationtype) == c - 1;
  if (c > lot_enums::kNumberedKinds && c <= lot_enums::kNumberedKinds + lot_enums::kSpecialKinds)
    return lot_enums::Value(spot.SecondryDestinationtype) == c - 1;
  return false;
}

void ParkedLotHandler::PlaceingADesiredCar(StartPoint* currentpoint,
                                           DestinationHandler* currentPlace) {
  CarHandler* car = currentpoint ? currentpoint->CurrentCar.get() : nullptr;
  if (!car || !currentPlace) return;
  const int c = lot_enums::Value(car->CarType);
  // A car value outside the known kinds is ignored silently; without this test Accepts would
  // refuse it and the spot would flash red.
  if (c < 0 || c > lot_enums::kNumberedKinds + lot_enums::kSpecialKinds) return;
  if (Accepts(car->CarType, *currentPlace))
    CarCanGo(currentpoint, currentPlace);
  else
    onWronGPlaceClick(currentPlace);
}

// Needs both pointers and a car on the stand, which PlaceingADesiredCar has checked.
void ParkedLotHandler::CarCanGo(StartPoint* startPoint, DestinationHandler* des) {
  CarHandler* car = startPoint->CurrentCar.get();
  if (InputTouchManager* input = inputRef.get()) input->CurrentPoint.reset();
  des->DestinationLightDecision(platform::Color::green());
  des->Parkingsituation = CurrentParkState::IsFilled;
  if (auto* agent = car->GetComponent<platform::NavAgent>()) {
    agent->target = des->ParkingPointPos;
    agent->setEnabled(true);
    agent->canMove = true;
  }
  if (auto* watcher = car->GetComponent<ArrivalWatcher>()) watcher->isReachedParkingDes = true;
  car->CarSituationState = CarSituationStates::Movning;
  car->CurrentDesScript = des;
  // Freeing the stand lets StartStandHandler's next search queue it for another car.
  startPoint->CurrentStandSituation = CurrentParkState::IsFree;
  startPoint->CurrentCar.reset();
  car->stopTimerCorotine();
  play(rightDesClip);
}

void ParkedLotHandler::onWronGPlaceClick(DestinationHandler* currentPlace) {
  play(WrongDesClip);
  currentPlace->DestinationLightDecision(platform::Color::red());
  const SaveData* save = SaveData::Instance(world());
  if (save && save->usevibration) platform::Haptics::MediumImpact(world());
}
