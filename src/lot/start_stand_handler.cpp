/*
 * Feeds cars from the pools onto free stands. Start queues the indices of the free stands, and
 * after a delay a coroutine works from the front of that queue, trying a simple, a numbered and a
 * special car in turn. sendCar marks car and stand as taken and starts the glide, at whose end the
 * car receives its draining and paying speeds. Once the queue is empty, the stands are searched
 * again and the coroutine starts anew.
 */
#include "lot/start_stand_handler.h"

#include <algorithm>

#include "lot/car_handler.h"
#include "lot/game_controller.h"
#include "lot/pool_pace.h"
#include "lot/start_point.h"
#include "platform/nav/nav_agent.h"
#include "platform/world.h"
#include "progress/save_data.h"

namespace {

using platform::GameObject;

CarHandler* carOf(const platform::Ref<GameObject>& o) {
  return o ? o->GetComponent<CarHandler>() : nullptr;
}

// The pool and its cursor for a special spot type 15 .. 19.
struct SpecialPool {
  // Both pointers aim into the handler, so moving the cursor through them moves the handler's own
  // counter. Both stay null for a type outside 15 to 19.
  StartStandHandler::Pool* cars = nullptr;
  int* cursor = nullptr;
};

SpecialPool specialPool(StartStandHandler& h, int type) {
  switch (type) {
    case 15:
      return {&h.PetrolPumpCars, &h.currentPumpCarNum};
    case 16:
      return {&h.PowerUpCars, &h.currentPowerCarNum};
    case 17:
      return {&h.disableSignCars, &h.currentDisableCarNum};
    case 18:
      return {&h.TaxiCars, &h.currentTaxiCarNum};
    case 19:
      return {&h.AmbulanceCars, &h.currentAmbulanceNum};
    default:
      return {};
  }
}

// Steps round a list: with size 3 the cursor goes 0, 1, 2, 0.
int next(int cursor, size_t size) {
  return cursor + 1 >= static_cast<int>(size) ? 0 : cursor + 1;
}

platform::Quat nlerp(platform::Quat a, platform::Quat b, float t) {
  // The short way round, as a rotation blend should go.
  if (glm::dot(a, b) < 0) b = -b;
  // A weighted sum of two unit quaternions is usually shorter than 1, so it is normalized to
  // remain a pure rotation.
  return glm::normalize(a * (1 - t) + b * t);
}

}  // namespace

void StartStandHandler::Start() {
  SearchforAvailableStandsPoints();
  StartCoroutine(starter());
}

// Appends without clearing, so call it when the queue is empty; a stand still queued would be
// listed twice.
void StartStandHandler::SearchforAvailableStandsPoints() {
  for (size_t i = 0; i < AllAvailableStands.size(); ++i) {
    StartPoint* stand = AllAvailableStands[i].get();
    if (!stand || stand->CurrentStandSituation != CurrentParkState::IsFree) continue;
    if (GameObject* lines = stand->BorderLinesToEnable.get()) lines->SetActive(true);
    if (GameObject* tag = stand->priceObj.get()) tag->SetActive(false);
    noOfAvailaleSlots.push_back(static_cast<int>(i));
  }
}

platform::Sequence StartStandHandler::starter() {
  co_await platform::WaitForSeconds{kStarterDelay};
  StartCoroutine(startPlacingCarForAvailableStandSlots());
}

// Null for an empty queue, an index out of range or an empty reference, so callers need one test.
StartPoint* StartStandHandler::head() const {
  if (noOfAvailaleSlots.empty()) return nullptr;
  const int i = noOfAvailaleSlots.front();
  if (i < 0 || i >= static_cast<int>(AllAvailableStands.size())) return nullptr;
  return AllAvailableStands[static_cast<size_t>(i)].get();
}

bool StartStandHandler::headIsFree() const {
  StartPoint* h = head();
  return h && h->CurrentStandSituation == CurrentParkState::IsFree;
}

void StartStandHandler::dropHead() {
  if (!noOfAvailaleSlots.empty()) noOfAvailaleSlots.erase(noOfAvailaleSlots.begin());
}

platform::Sequence StartStandHandler::startPlacingCarForAvailableStandSlots() {
  while (!noOfAvailaleSlots.empty()) {
    // The stand leaves the queue even when the simple car could not be sent. It is then still
    // free, and the next search lists it again.
    if (headIsFree() && !SimpleCars.empty()) {
      PlaceSimpleCars(head());
      dropHead();
      co_await platform::WaitForSeconds{kPlacingGap};
    }
    // The queue and the head are tested afresh because the wait above lets other code run and the
    // head has changed.
    if (!noOfAvailaleSlots.empty() && headIsFree() && !NumCars.empty() && !numCountList.empty() &&
        startPlacingNumCars && getNumCarPrabalityCount() > 1) {
      placeNumCars(head());
      dropHead();
      co_await platform::WaitForSeconds{kPlacingGap};
    }
    // checkToPlaceotherCar moves a counter, so its place among these tests matters: calling it
    // earlier would count passes in which no special car could go.
    if (!noOfAvailaleSlots.empty() && headIsFree() && !otherAllTypeofPointList.empty() &&
        startPlacingOtherCars && checkToPlaceotherCar() &&
        (!disableSignCars.empty() || !PetrolPumpCars.empty() || !PowerUpCars.empty())) {
      if (placeOtherCars(head())) {
        dropHead();
        co_await platform::WaitForSeconds{kPlacingGap};
      }
    }
    // Gives up the frame on every pass; without it a pass that places nothing would loop on and
    // freeze the game.
    co_await platform::NextFrame{};
  }
  co_await platform::WaitForSeconds{poolingSpeedTime};
  SearchforAvailableStandsPoints();
  co_await platform::WaitForSeconds{kRescanDelay};
  StartCoroutine(startPlacingCarForAvailableStandSlots());
}

// Sends only a car that is free now, and returns false otherwise. Car and stand are marked here,
// not at the end of the glide, so that a later pass cannot pick either of them again.
bool StartStandHandler::sendCar(CarHandler* car, StartPoint& stand) {
  if (!car || car->CarSituationState != CarSituationStates::IsFreenNow) return false;
  StartCoroutine(StartMoveToStand(car, &stand, kGlideSeconds));
  car->CarSituationState = CarSituationStates::Movning;
  stand.CurrentCar = car;
  stand.CurrentStandSituation = CurrentParkState::IsFilled;
  if (auto* agent = car->GetComponent<platform::NavAgent>()) agent->canMove = true;
  return true;
}

void StartStandHandler::PlaceSimpleCars(StartPoint* stand) {
  if (!stand || SimpleCars.empty()) return;
  simpleCarIndex = std::clamp(simpleCarIndex, 0, static_cast<int>(SimpleCars.size()) - 1);
  // The cursor moves on only after a car was sent, so a busy car keeps its turn.
  if (sendCar(carOf(SimpleCars[static_cast<size_t>(simpleCarIndex)]), *stand))
    simpleCarIndex = next(simpleCarIndex, SimpleCars.size());
}

// numCountList holds indices into NumCars, and numCarIndex walks that list, not the pool. With the
// list {4, 7} and numCarIndex 1, NumCars[7] is tried and the cursor then wraps to 0. An index
// outside the pool yields no car.
void StartStandHandler::placeNumCars(StartPoint* stand) {
  if (!stand || NumCars.empty() || numCountList.empty()) return;
  numCarIndex = std::clamp(numCarIndex, 0, static_cast<int>(numCountList.size()) - 1);
  const int k = numCountList[static_cast<size_t>(numCarIndex)];
  CarHandler* car = k >= 0 && k < static_cast<int>(NumCars.size())
                        ? carOf(NumCars[static_cast<size_t>(k)])
                        : nullptr;
  if (sendCar(car, *stand)) numCarIndex = next(numCarIndex, numCountList.size());
}

// Two cursors work together: `index` picks the spot type and the pool's own cursor picks the car.
// Both advance only after a car was sent, and the result tells the placing loop whether to drop
// the stand.
bool StartStandHandler::placeOtherCars(StartPoint* stand) {
  if (!stand || otherAllTypeofPointList.empty()) return false;
  index = std::clamp(index, 0, static_cast<int>(otherAllTypeofPointList.size()) - 1);
  SpecialPool pool = specialPool(*this, otherAllTypeofPointList[static_cast<size_t>(index)]);
  if (!pool.cars || pool.cars->empty()) return false;
  int& cursor = *pool.cursor;
  cursor = std::clamp(cursor, 0, static_cast<int>(pool.cars->size()) - 1);
  if (!sendCar(carOf((*pool.cars)[static_cast<size_t>(cursor)]), *stand)) return false;
  index = next(index, otherAllTypeofPointList.size());
  cursor = next(cursor, pool.cars->size());
  return true;
}

// Works from the last digit of the list's length: 2 gives 2, 3 gives 2, 7 gives 6 and 11 gives 1.
// The placing loop asks for more than 1.
int StartStandHandler::getNumCarPrabalityCount() const {
  const int n = static_cast<int>(numCountList.size());
  if (n < 1) return 0;
  const int x = n % 10;
  return x > 2 ? x - 1 : x;
}

// With a single special type, every second call says yes: the counter goes to 1 and refuses, then
// to 2, which resets it and agrees. With several types each call agrees.
bool StartStandHandler::checkToPlaceotherCar() {
  if (otherAllTypeofPointList.size() == 1) {
    CountToPlaceNextOtherCar += 1;
    if (CountToPlaceNextOtherCar > 1) {
      CountToPlaceNextOtherCar = 0;
      return true;
    }
    return false;
  }
  CountToPlaceNextOtherCar = 0;
  return true;
}

// The references are taken by value so that they live as long as the coroutine, and they are
// tested again after each wait in case the car or stand has gone.
platform::Sequence StartStandHandler::StartMoveToStand(platform::Ref<CarHandler> car,
                                                       platform::Ref<StartPoint> stand,
                                                       float time) {
  if (!car || !stand || !stand->StartMovingPos || !stand->EndCarStandPos) co_return;
  platform::Transform& t = car->transform();
  const platform::Vec3 from = stand->StartMovingPos->transform().position();
  const platform::Quat turnedFrom = stand->StartMovingPos->transform().rotation();
  float elapsed = 0;
  while (elapsed < time) {
    if (!car || !stand) co_return;
    const float f = std::clamp(elapsed / time, 0.0f, 1.0f);
    // The end is read every frame, unlike the start, so the glide follows an end point that moves.
    const platform::Transform& end = stand->EndCarStandPos->transform();
    t.setPosition(glm::mix(from, end.position(), f));
    t.setRotation(nlerp(turnedFrom, end.rotation(), f));
    elapsed += world().time().smoothDeltaTime;
    co_await platform::EndOfFrame{};
  }
  if (!car || !stand) co_return;
  // The loop ends with its last blend still short of 1, so the exact end position is set here.
  t.setPosition(stand->EndCarStandPos->transform().position());
  car->CarSituationState = CarSituationStates::CanMove;
  // A pool with its own pace keeps it; every other car gets the level's.
  const PoolPace* pace = car->gameObject().GetComponent<PoolPace>();
  // Each speed falls back by itself: a pool that sets only the draining speed still takes the
  // level's paying speed.
  const float drain =
      pace ? pace->SpeedToDecreaseFillerAtStand.value_or(SpeedToDecreaseFillerAtStand)
           : SpeedToDecreaseFillerAtStand;
  const float pay = pace ? pace->SpeedToinreaseFillerAtPark.value_or(SpeedToinreaseFillerAtPark)
                         : SpeedToinreaseFillerAtPark;
  car->onStartStandReached(TimeToStartCounterForAllCars, drain, pay, stand.get());
  const SaveData* save = SaveData::Instance(world());
  if (save && save->LotManagementTutorial == 0 && GcRef) GcRef->moveShowHandToPos();
}
