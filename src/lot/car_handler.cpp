/*
 * Runs a car's visit as a chain of coroutines that advance once a frame. On a stand, StartTimer
 * drains the patience bar and, once it is empty, frees the stand and hands over to
 * moveBackToStart. On a spot, ParkingDoneAtPlace starts the turn and afterParkingComplete, which
 * fills the bar, pays, frees the spot and hands over to exitToPos. Both chains end by setting
 * CarSituationState to IsFreenNow, and both share the one bar.
 */
#include "lot/car_handler.h"

#include <algorithm>
#include <string>

#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/input_touch_manager.h"
#include "lot/lot_names.h"
#include "lot/start_point.h"
#include "platform/audio.h"
#include "platform/nav/nav_agent.h"
#include "platform/world.h"

namespace {

using platform::GameObject;
using platform::Vec3;

void show(const platform::Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->SetActive(on);
}

template <class T>
T* firstChildComponent(const platform::Ref<GameObject>& o) {
  GameObject* g = o.get();
  return g && g->childCount() > 0 ? g->child(0)->GetComponent<T>() : nullptr;
}

}  // namespace

platform::NavAgent* CarHandler::agent() const {
  return GetComponent<platform::NavAgent>();
}

void CarHandler::setBar(float fill, platform::Color color) {
  if (platform::Image* bar = FillerImage.get()) {
    // Patience can drop slightly below zero in its last frame, so the fill is clamped here rather
    // than by the callers.
    bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    bar->color = color;
  }
}

void CarHandler::Start() {
  FillerImage = firstChildComponent<platform::Image>(Fillertimer);
  show(Fillertimer, false);
  Reward = firstChildComponent<platform::Text>(priceObj);
  if (Reward) Reward->text = std::to_string(rewardedCash);
  show(priceObj, false);
}

void CarHandler::onStartStandReached(float StartTimerTime, float DecreaseSpeed, float increaseSpeed,
                                     StartPoint* currentPoint) {
  StartCoroutine(StartTimer(StartTimerTime, DecreaseSpeed, increaseSpeed, currentPoint));
}

// Stops every coroutine of this component, not just the patience timer, so a turn, payment or exit
// under way would end too.
void CarHandler::stopTimerCorotine() {
  show(Fillertimer, false);
  show(priceObj, false);
  if (platform::Image* bar = FillerImage.get()) bar->fillAmount = 0;
  StopAllCoroutines();
}

// ---------------------------------------------------------------- on the stand

platform::Sequence CarHandler::StartTimer(float StartTimerTime, float DecreaseSpeed,
                                          float increaseSpeed,
                                          platform::Ref<StartPoint> currentPoint) {
  show(priceObj, true);
  // Kept for afterParkingComplete, which runs long after this coroutine's arguments are gone.
  ParkCompleteFillerSpeed = increaseSpeed;
  co_await platform::WaitForSeconds{StartTimerTime};
  // The car may have changed state during the wait; then no patience bar is shown.
  if (CarSituationState != CarSituationStates::CanMove) co_return;
  show(Fillertimer, true);
  float patience = 1;
  setBar(patience, startFiller);
  // Patience falls by DecreaseSpeed per second: at 0.1 the bar turns magenta after about 3 s, red
  // after about 7 s and is empty after 10 s. The loop does not look at CarSituationState again, so
  // a car that leaves the stand in the meantime needs stopTimerCorotine to end it.
  while (patience > 0) {
    patience -= world().time().deltaTime * DecreaseSpeed;
    if (patience < kLowPatience) {
      setBar(patience, EndFiller);
      if (playHorn && GCRef && GCRef->g_AudioSource) {
        GCRef->g_AudioSource->PlayOneShot(GCRef->hornClip);
        // Cleared with the first sound, or the horn would start again in each frame below
        // kLowPatience.
        playHorn = false;
      }
    } else if (patience < kMediumPatience) {
      setBar(patience, mediumFiller);
    } else {
      setBar(patience, startFiller);
    }
    co_await platform::EndOfFrame{};
  }
  playHorn = true;
  // The stand is released before the car has moved away, so it is free during the drive back. The
  // reference is looked up only now because the stand may have gone during the waits.
  if (StartPoint* stand = currentPoint.get()) {
    stand->CurrentStandSituation = CurrentParkState::IsFree;
    stand->CurrentCar.reset();
    forgetChoiceOf(*stand);
    StartCoroutine(moveBackToStart(stand->StartMovingPos, kGiveUpSeconds));
  }
}

// The choice of the stand this car gives up on goes with it. Another stand's
// choice stays: the player chose that car, and the bay they tap next is for it.
void CarHandler::forgetChoiceOf(const StartPoint& stand) {
  InputTouchManager* input = InputRef.get();
  if (!input || input->CurrentPoint.get() != &stand) return;
  input->CurrentPoint.reset();
  if (GameController* gc = GCRef.get()) gc->tutorialSelectionLost();
}

platform::Sequence CarHandler::moveBackToStart(ObjectRef backPos, float time) {
  const Vec3 from = transform().position();
  float elapsed = 0;
  // The target is read anew each frame, so a moving marker is followed and a vanished one ends the
  // move early.
  while (elapsed < time && backPos) {
    const float f = std::clamp(elapsed / time, 0.0f, 1.0f);
    transform().setPosition(glm::mix(from, backPos->transform().position(), f));
    elapsed += world().time().smoothDeltaTime;
    co_await platform::EndOfFrame{};
  }
  CarSituationState = CarSituationStates::IsFreenNow;
  show(priceObj, false);
  // Comes last because it stops all coroutines of the car, this one included; new steps belong
  // before it.
  stopTimerCorotine();
}

// ---------------------------------------------------------------- on the spot

void CarHandler::ParkingDoneAtPlace() {
  CarSituationState = CarSituationStates::IsParked;
  // Runs alongside afterParkingComplete: the turn takes 0.5 s, within the 1 s pause before the
  // paying bar appears.
  if (CurrentDesScript) StartCoroutine(SmoothSetRotation(CurrentDesScript, kTurnSeconds));
  StartCoroutine(afterParkingComplete());
  if (GameController* gc = GCRef.get()) {
    if (gc->g_AudioSource) gc->g_AudioSource->PlayOneShot(gc->carDesReach);
    gc->showAds();
  }
}

platform::Sequence CarHandler::SmoothSetRotation(platform::Ref<DestinationHandler> currnetDes,
                                                 float time) {
  if (!currnetDes || !currnetDes->ParkingPointPos) co_return;
  const platform::Quat from = transform().rotation();
  const platform::Quat to = currnetDes->ParkingPointPos->transform().rotation();
  float elapsed = 0;
  while (elapsed < time) {
    transform().setRotation(glm::slerp(from, to, elapsed / time));
    // Unscaled time lets the turn go on while game time is slowed or stopped.
    elapsed += world().time().unscaledDeltaTime;
    co_await platform::EndOfFrame{};
  }
}

platform::Sequence CarHandler::afterParkingComplete() {
  // From here the coroutines place the car themselves; an active agent could steer against them.
  // exitToPos switches it on again.
  if (platform::NavAgent* a = agent()) a->setEnabled(false);
  co_await platform::WaitForSeconds{kPauseBeforePaying};
  show(Fillertimer, true);
  float paid = 0;
  setBar(paid, startFiller);
  while (paid < 1) {
    // Capped at 1, which ends the loop. The speed comes from StartTimer and must be above zero for
    // the payment to be reached; at 0.5 the bar takes 2 s.
    paid = std::min(1.0f, paid + world().time().deltaTime * ParkCompleteFillerSpeed);
    setBar(paid, startFiller);
    co_await platform::EndOfFrame{};
  }
  if (GameController* gc = GCRef.get()) gc->increaseCash(rewardedCash);
  show(Fillertimer, false);
  if (DestinationHandler* spot = CurrentDesScript.get()) {
    // Free while this car is still leaving: the next car may be sent at once.
    spot->Parkingsituation = CurrentParkState::IsFree;
    StartCoroutine(exitToPos(spot->ExitBackwordPos, kBackOutSeconds));
  }
}

platform::Sequence CarHandler::exitToPos(ObjectRef pos, float time) {
  const Vec3 from = transform().position();
  // Only x and z come from the marker; the car keeps its own height, so it backs out level.
  // Without a marker it stays where it is for the same time.
  const Vec3 to =
      pos ? Vec3{pos->transform().position().x, from.y, pos->transform().position().z} : from;
  float elapsed = 0;
  while (elapsed < time) {
    transform().setPosition(glm::mix(from, to, std::clamp(elapsed / time, 0.0f, 1.0f)));
    elapsed += world().time().smoothDeltaTime;
    co_await platform::EndOfFrame{};
  }
  platform::NavAgent* a = agent();
  DestinationHandler* spot = CurrentDesScript.get();
  // The target is set before the agent is enabled, so that it sets off for the exit and not for
  // the spot it just left.
  if (a && spot) a->target = spot->AfterParkSituationComPos;
  if (a) a->setEnabled(true);
  co_await platform::WaitForSeconds{kDriveAwaySeconds};
  // Agent and spot are fetched again because either may have gone during the wait. The agent is
  // switched off before the car is put back, so that it does not drive on from there.
  if ((a = agent())) a->setEnabled(false);
  if ((spot = CurrentDesScript.get()) && spot->initialStartingPos)
    transform().setPosition(spot->initialStartingPos->transform().position());
  // Set last, so the car does not count as free while it is still driving away.
  CarSituationState = CarSituationStates::IsFreenNow;
}

const platform::NamedOperations* CarHandler::operations() const {
  // Built on the first call and shared by all cars, so entries must not depend on one car's state.
  static const auto table = platform::NamedOperations::of<CarHandler>({
      {lot_names::kParkingDoneAtPlace, &CarHandler::ParkingDoneAtPlace},
  });
  return &table;
}
