/*
 * Polls the agent every frame and turns the end of its path into a single event, which becomes a
 * ParkingDoneAtPlace message only if isReachedParkingDes was set for that drive. The same update
 * hands the animator a speed measured in the car's own size.
 */
#include "lot/arrival_watcher.h"

#include <cmath>

#include "lot/lot_names.h"
#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/nav/nav_agent.h"

void ArrivalWatcher::OnEnable() {
  isReachedParkingDes = false;
}

void ArrivalWatcher::Update() {
  const platform::NavAgent* agent = GetComponent<platform::NavAgent>();
  if (!agent) return;
  if (agent->reachedEndOfPath()) {
    // Acts only on the change from driving to arrived; the agent goes on reporting the end while
    // the car stands there.
    if (!atDestination_) targetReached();
    atDestination_ = true;
  } else {
    atDestination_ = false;
  }
  platform::Animator* animator = GetComponent<platform::Animator>();
  if (!animator) return;
  platform::Vec3 v = transform().InverseTransformDirection(agent->velocity());
  v.y = 0;
  // Dividing by the world scale keeps the animation in step with the car's size: speed 3 at scale
  // 1.5 gives 2. A zero scale gives 0 instead of a division by zero.
  const float scale = std::abs(animator->transform().lossyScale().x);
  animator->SetFloat(lot_names::kNormalizedSpeed, scale > 0 ? glm::length(v) / scale : 0);
}

void ArrivalWatcher::targetReached() {
  if (!isReachedParkingDes) return;
  // Only the drive to a spot ends in a parking; the drive away does not.
  isReachedParkingDes = false;
  gameObject().SendMessage(lot_names::kParkingDoneAtPlace);
}
