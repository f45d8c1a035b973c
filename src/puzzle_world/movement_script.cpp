/*
 * Drives a puzzle vehicle through set-up, driving and the way out. EnableFunction, run shortly
 * after enabling, picks the body, locks the axis and plans the exit; until it sets isVehicleReady,
 * Update does nothing. Update then turns the command flags into velocity, while the collision and
 * trigger hooks pass contacts to vehicle_contacts, which works on this object's public state. From
 * LeaveLot on, physics is off and tweens move the vehicle: the snap starts the first route step,
 * and a finished leg calls the next until finishRoute destroys the object.
 */
#include "puzzle_world/movement_script.h"

#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/tween.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle/tutorial.h"
#include "puzzle_world/exit_plan.h"
#include "puzzle_world/puzzle_layers.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/stay_script.h"
#include "puzzle_world/vehicle_contacts.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"

namespace {

using platform::Ease;
using platform::GameObject;
using platform::Vec3;
namespace rc = platform::RigidbodyConstraints;

// Delay of the set-up after enabling, seconds of game time.
constexpr float kSetUpDelay = 0.01f;
// Body variants of an ordinary vehicle (one per vehicle pack).
constexpr int kBodyVariants = 6;
// Body variants of the car-out vehicle: ambulance, police car, police van.
constexpr int kCarOutBodies = 3;
// Snapping onto the road, seconds.
constexpr float kSnapSeconds = 0.25f;
// Turning towards the next route point, seconds.
constexpr float kRouteTurnSeconds = 0.1f;
// Hammer removal: shrinking, and the wait before the hammer may strike again, seconds.
constexpr float kShrinkSeconds = 0.3f;
// Longer than kShrinkSeconds, so the struck vehicle has shrunk away before the hammer is released.
constexpr float kHammerResetDelay = 0.75f;

// Looks for the sensor on the point's first child only, so the order of the children matters. Null
// for an empty point or one without children, which exitWaitCheck takes as a clear exit.
StayScript* sensorOf(const platform::Ref<GameObject>& point) {
  if (!point || point->childCount() == 0) return nullptr;
  return point->child(0)->GetComponent<StayScript>();
}

// Undoes a knock-down on whichever walker variant the pedestrian carries; for the other variant
// GetComponent finds nothing and the call has no effect. StandUp is needed as well as stopMove,
// since a walker still marked as knocked down stays stopped.
template <class Walker>
void releaseWalker(GameObject& pedestrian) {
  if (auto* w = pedestrian.GetComponent<Walker>()) {
    w->stopMove = false;
    w->StandUp();
    if (w->anim) w->anim->SetBool(puzzle_tags::kMove, true);
  }
}

}  // namespace

// Invoke finds its target by these strings, so a renamed method needs its entry here and its
// Invoke calls changed together.
const platform::NamedOperations* MovementScript::operations() const {
  static const auto table = platform::NamedOperations::of<MovementScript>({
      {"EnableFunction", &MovementScript::EnableFunction},
      {"DisableHammedUsed", &MovementScript::DisableHammedUsed},
      {"EnableHurdleColliderAgain", &MovementScript::EnableHurdleColliderAgain},
  });
  return &table;
}

// The first flag set wins: with both +z and +x set the result is PositiveZ. With no flag set it is
// None, for which axisConstraints locks nothing and ReversingAfterCollision moves nothing.
VehicleAxis MovementScript::axis() const {
  if (forwardAlongPositiveZ) return VehicleAxis::PositiveZ;
  if (forwardAlongNegativeZ) return VehicleAxis::NegativeZ;
  if (forwardAlongPositiveX) return VehicleAxis::PositiveX;
  if (forwardAlongNegativeX) return VehicleAxis::NegativeX;
  return VehicleAxis::None;
}

// Leaves one position free, the one along the axis, so a hit can neither turn the vehicle nor push
// it out of its lane or off its height.
unsigned MovementScript::axisConstraints() const {
  VehicleAxis a = axis();
  if (a == VehicleAxis::None) return rc::None;
  if (IsAlongX(a)) return rc::FreezePositionY | rc::FreezePositionZ | rc::FreezeRotation;
  return rc::FreezePositionX | rc::FreezePositionY | rc::FreezeRotation;
}

// ---------------------------------------------------------------- set-up

void MovementScript::OnEnable() {
  Invoke("EnableFunction", kSetUpDelay);
  point0 = sensorOf(points[0]);
  point1 = sensorOf(points[1]);
}

// Scales the authored factor in place, so `speed` holds a different unit from here on: a car's 10
// becomes 550, which Update multiplies by a 0.02 s step to get 11 m/s. A value assigned later must
// already include the factor.
void MovementScript::Start() {
  speed *= piece_measures::kVehicleSpeedFactor;
}

void MovementScript::EnableFunction() {
  _gameplayHandler = GameplayHandler::instance(world());
  _saveData = SaveData::Instance(world());
  _levelFunctionality = LevelFunctionality::instance(world());
  rb = GetComponent<platform::Rigidbody>();
  audioSrc = GetComponent<platform::AudioSource>();
  // The exit points are placed in world coordinates from here on.
  if (pointsObj) {
    // Detached so that the points stay put while the vehicle drives, and zeroed so that local
    // positions beneath this object equal world positions. Both must happen before
    // placeExitPoints, which writes local positions.
    pointsObj->SetParent(nullptr, true);
    pointsObj->transform().localPosition = {0, 0, 0};
    pointsObj->transform().localRotation = platform::IdentityQuat();
  }
  dressBody();
  if (rb) {
    // Kinematic while parked, so other vehicles cannot shove it; Update lifts this once the
    // vehicle is told to move.
    rb->setKinematic(true);
    rb->setConstraints(axisConstraints());
  }
  placeExitPoints();
  // Set last, because Update relies on the body, its constraints and the exit plan prepared above.
  isVehicleReady = true;
}

void MovementScript::dressBody() {
  if (!bodyParent) return;
  GameObject& body = *bodyParent;
  const GameManager& session = GameManager::Instance(world());
  const bool challenge = session.isChallangeLevel;
  if (isCarOutVehicle) {
    const int c = session.CurrentChallangeLevel;
    // Outside a challenge there is no challenge number; the first body
    // (the ambulance) stands in.
    const size_t keep = c >= 1 ? static_cast<size_t>((c - 1) % kCarOutBodies) : 0;
    if (keep < body.childCount()) body.child(keep)->SetActive(true);
    return;
  }
  // A challenge uses body 0 whatever pack the player has chosen, which is why the material below
  // can be applied to child 0.
  const int keep = challenge ? 0 : (_saveData ? _saveData->currentVehiclePack : 0);
  for (int i = 0; i < kBodyVariants && i < static_cast<int>(body.childCount()); ++i) {
    if (i == keep)
      body.child(i)->SetActive(true);
    else
      world().Destroy(body.child(i));
  }
  if (!challenge || !_gameplayHandler || body.childCount() == 0) return;
  const VehicleMaterial* look = FirstPackMaterialIndex == 1   ? &_gameplayHandler->carOut_Mat
                                : FirstPackMaterialIndex == 2 ? &_gameplayHandler->carOutD1_Mat
                                                              : nullptr;
  if (auto* renderer = body.child(0)->GetComponent<platform::MeshRenderer>(); look && renderer)
    renderer->color = look->color;
}

// Gathers the vehicle, wall and route positions for PlanExit and stores its answer: where the two
// exit points stand, the route index each leads to and the leg times. Without a plan the points,
// indices and times keep their earlier values.
void MovementScript::placeExitPoints() {
  ExitGeometry g;
  g.vehicle = transform().localPosition;
  for (size_t k = 0; k < 4; ++k) {
    if (parkingWalls[k]) g.walls[k] = parkingWalls[k]->transform().localPosition;
    if (waypointsArr[k]) g.route[k] = waypointsArr[k]->transform().localPosition;
  }
  g.frontBackPointDistance = FrontBackpointDistance;
  g.backPointReverseDistance = BackPointReverseDistance;
  g.moveSpeed = VehicleMoveSpeed;
  g.moveTime = VehicleMoveTime;
  auto plan = PlanExit(axis(), g);
  if (!plan) return;
  for (size_t k = 0; k < 2; ++k) {
    if (!points[k]) continue;
    points[k]->transform().localPosition = plan->pointPositions[k];
    points[k]->transform().setLocalEulerAngles({0, plan->pointYaws[k], 0});
  }
  indexArr = plan->indexArr;
  time1 = plan->time1;
  time2 = plan->time2;
}

// ---------------------------------------------------------------- driving

void MovementScript::Update() {
  if (!isVehicleReady) return;
  if (startMoving && rb) {
    // The layer changes on the first driven frame only; the flag spares the later ones.
    if (!movingVehicleLayerTag) {
      movingVehicleLayerTag = true;
      gameObject().layer = puzzle_layers::kMovingVehicle.number;
    }
    // A kinematic body does not respond to velocity, so this has to come before setVelocity.
    rb->setKinematic(false);
    // Set anew every frame: constant speed, no acceleration.
    Vec3 velocity = transform().forward() * speed * world().time().fixedDeltaTime;
    if (MoveForward)
      rb->setVelocity(velocity);
    else if (MoveBackward)
      rb->setVelocity(-velocity);
  }
  exitWaitCheck();
}

// Polled by Update while a vehicle waits in the exit zone; stayBool is false only during such a
// wait. Driving forwards needs sensor 0 clear, backwards sensor 1. The direction flags survive
// StopAndWait, so the vehicle resumes the way it was going.
void MovementScript::exitWaitCheck() {
  if (stayBool) return;
  // A missing sensor cannot report a vehicle.
  const bool clear0 = !point0 || !point0->stayFlag;
  const bool clear1 = !point1 || !point1->stayFlag;
  if ((MoveForward && clear0) || (MoveBackward && clear1)) {
    startMoving = true;
    if (rb) rb->setKinematic(false);
    stayBool = true;
  }
}

void MovementScript::StopAndWait() {
  startMoving = false;
  if (rb) rb->setKinematic(true);
  PlayRandomEmoji(angryEmojies);
  stayBool = false;
}

void MovementScript::PlayRandomEmoji(const std::vector<ObjectRef>& emojis) {
  // The draw does not depend on the list's length: a pick past its end or on an empty slot plays
  // nothing.
  const int pick = world().random().Range(0, 4);
  if (pick >= static_cast<int>(emojis.size()) || !emojis[pick]) return;
  if (auto* effect = emojis[pick]->GetComponentInChildren<platform::ParticleSystem>(true))
    effect->Play();
}

// Shifts the position directly, against the direction of travel, so the direction flags must still
// be set when this is called. Example: driving forwards along -x, d is -0.35 and p.x -= d moves
// the vehicle 0.35 m towards +x, away from what it hit.
void MovementScript::ReversingAfterCollision() {
  float sense = MoveForward ? -1.0f : MoveBackward ? 1.0f : 0.0f;
  if (sense == 0) return;
  Vec3& p = transform().localPosition;
  const float d = reverseDistance * sense;
  switch (axis()) {
    case VehicleAxis::PositiveX:
      p.x += d;
      break;
    case VehicleAxis::NegativeX:
      p.x -= d;
      break;
    case VehicleAxis::PositiveZ:
      p.z += d;
      break;
    case VehicleAxis::NegativeZ:
      p.z -= d;
      break;
    case VehicleAxis::None:
      break;
  }
}

// ---------------------------------------------------------------- leaving

void MovementScript::LeaveLot() {
  // The flag and the road count must be updated before rushWhenTheLotIsClear, which reads both to
  // decide whether this vehicle was the last to leave.
  boundaryFlag = true;
  if (_gameplayHandler) ++_gameplayHandler->vehiclesOnRoad;
  if (skidSound && audioSrc) audioSrc->PlayOneShot(*skidSound);
  if (engineSound) engineSound->SetActive(true);
  if (tyresTrail) tyresTrail->SetActive(true);
  startMoving = MoveForward = MoveBackward = false;
  // From here tweens set the position; a body still under physics would work against them.
  if (rb) rb->setKinematic(true);
  rushWhenTheLotIsClear();
  // The first level's hand moves on to the next vehicle.
  if (Tutorial* tutorial = Tutorial::instance(world())) tutorial->CarExit(&gameObject());
  if (!points[0] || !points[1]) return;
  const Vec3 at = transform().position();
  const float d0 = glm::distance(at, points[0]->transform().position());
  const float d1 = glm::distance(at, points[1]->transform().position());
  // Ties leave by exit point 1.
  const int exit = d0 < d1 ? 0 : 1;
  waypointIndex = indexArr[exit];
  GameObject& point = *points[exit];
  Vec3 onRoad = point.transform().position();
  // Keeps the vehicle's own height, so the snap moves it only across the ground.
  onRoad.y = at.y;
  platform::DOMove(transform(), onRoad, kSnapSeconds).SetEase(Ease::Linear);
  // The turn lasts as long as the move, so its completion can start the route for both.
  platform::DOLocalRotate(transform(), {0, point.transform().localEulerAngles().y, 0}, kSnapSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([this, exit] { exit == 0 ? myMoveToPathForward() : myMoveToPathBackward(); });
}

void MovementScript::myMoveToPathForward() {
  routeStep(time1, true);
}
void MovementScript::myMoveToPathBackward() {
  routeStep(time2, false);
}

// waypointIndex starts at the exit's route index while timeIndex counts legs from 0. Starting at
// index 2, the legs to points 2 and 3 take times[0] and times[1], and index 4, the array's size,
// ends the route. A leg without a time takes 0 s.
void MovementScript::routeStep(const std::vector<float>& times, bool forwardRoute) {
  forwardRoute_ = forwardRoute;
  if (waypointIndex == static_cast<int32_t>(waypointsArr.size())) {
    finishRoute();
  } else if (waypointIndex >= 0 && waypointIndex < static_cast<int32_t>(waypointsArr.size()) &&
             waypointsArr[waypointIndex]) {
    const platform::Transform& target = waypointsArr[waypointIndex]->transform();
    const float seconds =
        timeIndex >= 0 && timeIndex < static_cast<int32_t>(times.size()) ? times[timeIndex] : 0;
    driveLeg(target, rushing_ ? seconds / kRushFactor : seconds);
    platform::DOLocalRotate(transform(), target.eulerAngles(),
                            rushing_ ? kRouteTurnSeconds / kRushFactor : kRouteTurnSeconds)
        .SetEase(Ease::Linear);
  }
  // Advanced while the leg is still under way, so the point being driven to is waypointIndex - 1;
  // RushOut depends on this.
  ++waypointIndex;
  ++timeIndex;
}

// Keeps the tween's handle so that RushOut can replace the leg. The route to continue is read from
// forwardRoute_ on completion, so a replaced leg carries on along the same one.
void MovementScript::driveLeg(const platform::Transform& target, float seconds) {
  leg_ = platform::DOMove(transform(), target.position(), seconds)
             .SetEase(Ease::Linear)
             .OnComplete([this] { forwardRoute_ ? myMoveToPathForward() : myMoveToPathBackward(); })
             .handle();
}

float MovementScript::secondsPerMetre() const {
  // With the defaults 0.8 / 18, about 0.044 s. A speed of zero gives 0 rather than a division by
  // zero.
  return VehicleMoveSpeed > 0 ? VehicleMoveTime / VehicleMoveSpeed : 0;
}

void MovementScript::RushOut() {
  if (rushing_) return;
  // Stays set, so routeStep shortens the later legs too, even when no leg is running yet.
  rushing_ = true;
  // The leg under way is driven again from here, at the rushing pace; the
  // snap onto the road (no leg yet) is short and stays as it is.
  platform::Tweens& tweens = world().tweens();
  const int32_t legTarget = waypointIndex - 1;
  if (!tweens.running(leg_) || legTarget < 0 ||
      legTarget >= static_cast<int32_t>(waypointsArr.size()) || !waypointsArr[legTarget])
    return;
  // Killed first, so that two tweens never move the vehicle at once. The new time comes from the
  // distance left: 9 m take 9 * 0.8 / 18 = 0.4 s, and a quarter of that, 0.1 s, when rushing.
  tweens.kill(leg_);
  const platform::Transform& target = waypointsArr[legTarget]->transform();
  const float metres = glm::distance(transform().position(), target.position());
  driveLeg(target, metres * secondsPerMetre() / kRushFactor);
}

void MovementScript::rushWhenTheLotIsClear() {
  LevelFunctionality* level = _levelFunctionality.get();
  GameplayHandler* gh = _gameplayHandler.get();
  if (!level || !gh) return;
  // Every vehicle has left or is on the road; or the car-out vehicle, the
  // one that decides a challenge, is on its way out.
  const bool clear = level->vehiclesParked + gh->vehiclesOnRoad >= level->totalVehicles;
  if (!clear && !isCarOutVehicle) return;
  if (!level->vehiclesContainer) return RushOut();
  for (auto* m : level->vehiclesContainer->GetComponentsInChildren<MovementScript>(true))
    if (m->boundaryFlag && (clear || m == this)) m->RushOut();
}

void MovementScript::finishRoute() {
  if (rb) rb->setConstraints(rc::FreezeAll);
  if (audioSrc) audioSrc->setEnabled(false);
  hitSound.reset();
  parkSound.reset();
  skidSound.reset();
  if (engineSound) engineSound->SetActive(false);
  world().Destroy(&gameObject());
}

// ---------------------------------------------------------------- revive and hammer

void MovementScript::ResetPos() {
  world().time().timeScale = 1;
  gameObject().tag = puzzle_tags::kDraggable;
  hasHitTheGranny = false;
  transform().localPosition = reSpawnPos;
  transform().localRotation = reSpawnRotation;
  startMoving = MoveForward = MoveBackward = false;
  if (rb) {
    rb->setKinematic(true);
    // All rotation locked, then the locks of its axis as at set-up.
    rb->setConstraints(axisConstraints() | rc::FreezeRotation);
  }
  ReleasePedestrian();
}

void MovementScript::ReleasePedestrian() {
  if (!granny) return;
  releaseWalker<Waypoints>(*granny);
  releaseWalker<Waypoints1>(*granny);
}

void MovementScript::HammerCompletionMethod() {
  if (LevelFunctionality* level = _levelFunctionality.get()) {
    // Counted as parked at once, without a drive out, and before the completion check that depends
    // on the count. The boss level's moves check comes last and is skipped if level->flag is set
    // by then.
    ++level->vehiclesParked;
    level->CheckCompletionStatus();
    if (level->isBossLevel && !level->flag && _gameplayHandler)
      _gameplayHandler->MovesCheckOnClearance();
  }
  platform::DOScale(transform(), 0.0f, kShrinkSeconds).SetEase(Ease::Linear);
  // The object is not destroyed here, so its collider is switched off to clear the lane, and the
  // delayed call below still has an object to run on.
  if (auto* box = GetComponent<platform::BoxCollider>()) box->setEnabled(false);
  Invoke("DisableHammedUsed", kHammerResetDelay);
}

void MovementScript::DisableHammedUsed() {
  if (_gameplayHandler) _gameplayHandler->hammerPowerUpUsed = false;
}

void MovementScript::EnableHurdleColliderAgain() {
  if (!hurdle) return;
  if (auto* box = hurdle->GetComponent<platform::BoxCollider>()) box->setEnabled(true);
  // The layer is restored along with the collider, so the barrier is again found as a hurdle.
  hurdle->layer = puzzle_layers::kHurdle.number;
}

// ---------------------------------------------------------------- physics reports

void MovementScript::OnCollisionEnter(const platform::Collision& collision) {
  if (collision.gameObject) vehicle_contacts::ContactStarts(*this, *collision.gameObject);
}

void MovementScript::OnCollisionStay(const platform::Collision& collision) {
  if (collision.gameObject) vehicle_contacts::ContactLasts(*this, *collision.gameObject);
}

void MovementScript::OnTriggerEnter(platform::Collider& other) {
  vehicle_contacts::TriggerEntered(*this, other.gameObject());
}

void MovementScript::OnTriggerStay(platform::Collider& other) {
  vehicle_contacts::TriggerStays(*this, other.gameObject());
}

void MovementScript::OnTriggerExit(platform::Collider& other) {
  vehicle_contacts::TriggerLeft(*this, other.gameObject());
}
