/*
 * Turns physics reports into changes on the vehicle, on what it touched and on the level. The five
 * functions outside the unnamed namespace choose a reaction by the other object's tag, and the
 * helpers above them carry it out. State lives in the MovementScript: startMoving, isWaiting,
 * boundaryFlag and hasHitTheGranny decide which later reports still count. A vehicle normally
 * meets the exit zone first, which sets isWaiting and so keeps later contacts from stopping it.
 * Handler, level and component pointers are tested before use, so a missing one skips only its own
 * effect.
 */
#include "puzzle_world/vehicle_contacts.h"

#include "platform/animator.h"
#include "platform/haptics.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle/snapshot_camera.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_layers.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/stay_script.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"

namespace vehicle_contacts {
namespace {

using platform::GameObject;
namespace tags = puzzle_tags;

// A barrier hit during the barrier power-up's grace second stays off this
// long, seconds of game time.
constexpr float kHurdleOffSeconds = 2;
// Bodies whose sirens a departing car-out vehicle switches off.
constexpr size_t kSirenBodies = 3;

void setKinematic(MovementScript& self, bool kinematic) {
  if (self.rb) self.rb->setKinematic(kinematic);
}

void playSound(MovementScript& self, const std::optional<platform::AudioClip>& clip) {
  if (clip && self.audioSrc) self.audioSrc->PlayOneShot(*clip);
}

// Writes through a reference into the effect's own local position. With frontExplosionEffectDist
// 1.5, a forward hit plays at (0, -0.95, 1.5); with neither direction flag set, the effect plays
// wherever it was last placed.
void playHitEffect(MovementScript& self) {
  if (!self.explosionEffect) return;
  platform::Vec3& at = self.explosionEffect->transform().localPosition;
  if (self.MoveForward)
    at = {0, -kHitEffectDrop, self.frontExplosionEffectDist};
  else if (self.MoveBackward)
    at = {0, -kHitEffectDrop, -self.backExplosionEffectDist};
  if (auto* effect = self.explosionEffect->GetComponent<platform::ParticleSystem>()) effect->Play();
}

void setTrigger(GameObject& o, const char* trigger) {
  if (auto* animator = o.GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

void hitBarrier(MovementScript& self, GameObject& barrier) {
  playSound(self, self.hitSound);
  playHitEffect(self);
  GameplayHandler* gh = self._gameplayHandler.get();
  if (gh && gh->disableBarriersFlag) {
    // The barrier is remembered before the delayed call is scheduled, because that call receives
    // nothing but its name and a delay.
    self.hurdle = &barrier;
    barrier.layer = puzzle_layers::kWater.number;
    if (auto* box = barrier.GetComponent<platform::BoxCollider>()) box->setEnabled(false);
    self.Invoke("EnableHurdleColliderAgain", kHurdleOffSeconds);
  }
  if (self._saveData && self._saveData->usevibration) platform::Haptics::MediumImpact(self.world());
  setTrigger(barrier, tags::kRight);
  self.ReversingAfterCollision();
}

void hitVehicle(MovementScript& self, GameObject& vehicle) {
  MovementScript* other = vehicle.GetComponent<MovementScript>();
  // Only the driving side reacts. When two vehicles both get a report of one contact, the standing
  // one returns here, so sound, emoji and animation are not doubled.
  if (!other || !self.startMoving || other->boundaryFlag) return;
  if (!self.boundaryFlag) playSound(self, self.hitSound);
  other->PlayRandomEmoji(other->angryEmojies);
  if (other->arm) other->arm->SetActive(true);
  playHitEffect(self);
  if (const char* trigger = HitTrigger(self.axis(), *other)) setTrigger(vehicle, trigger);
  if (!self.isWaiting) self.ReversingAfterCollision();
}

// The two walkers are separate instantiations with no common plain base to look up, so the caller
// tries each type; a type the pedestrian lacks does nothing.
template <class Walker>
void stopWalker(GameObject& pedestrian) {
  if (auto* w = pedestrian.GetComponent<Walker>()) {
    w->stopMove = true;
    // walker::Step recomputes stopMove on each frame from the look-ahead and knockedDown(), so
    // setting the flag alone would not last.
    w->KnockDown();
  }
}

void hitPedestrian(MovementScript& self, GameObject& pedestrian) {
  GameObject& me = self.gameObject();
  const bool selectable = me.CompareTag(tags::kDraggable);
  // Layers 8 and 9 count as on the lot. A vehicle on layer 10, in the exit zone or leaving, passes
  // this function without effect.
  const bool onLot = me.layer == puzzle_layers::kVehicles.number ||
                     me.layer == puzzle_layers::kMovingVehicle.number;
  if (!selectable || !onLot) return;
  // Losing the tag makes the test above fail from now on, so one vehicle can trigger this reaction
  // only once. It also stops other vehicles' contacts from treating it as a vehicle.
  me.tag = tags::kUntagged;
  self.hasHitTheGranny = true;
  self.startMoving = false;
  GameplayHandler* gh = self._gameplayHandler.get();
  // With the revive panel already showing, the vehicle is only halted and backed off; no second
  // snapshot or fail check follows.
  if (gh && gh->revivePenal && gh->revivePenal->activeInHierarchy()) {
    setKinematic(self, true);
    self.ReversingAfterCollision();
    self.ReversingAfterCollision();
    return;
  }
  if (self.rb) {
    // A kinematic body ignores forces and frozen axes would hold it down, so both are released
    // before the impulse. The speed gained is impulse over mass: 20 on a 10 kg body gives 2 m/s
    // upwards.
    self.rb->setKinematic(false);
    self.rb->setConstraints(platform::RigidbodyConstraints::None);
    self.rb->AddForce(platform::kUp * kPedestrianHitImpulse, platform::ForceMode::Impulse);
  }
  self.granny = &pedestrian;
  // The revive acts on the vehicle that hit, whichever one the player
  // touched last (another may have been tapped while this one drove).
  if (gh) gh->lastVehicle = &me;
  // The revive panel shows this picture of the hit.
  if (auto* snapshot = pedestrian.GetComponentInChildren<SnapshotCamera>(true))
    snapshot->TakeSnapshot();
  // Runs after granny, lastVehicle and the snapshot are set, so whatever the fail check opens
  // finds them in place.
  if (self._levelFunctionality) self._levelFunctionality->CheckFailStatus();
  stopWalker<Waypoints>(pedestrian);
  stopWalker<Waypoints1>(pedestrian);
  if (auto* animator = pedestrian.GetComponent<platform::Animator>())
    animator->SetBool(tags::kMove, false);
}

// The sensor must sit on the point's first child. A missing point, child or sensor reads as a free
// exit.
bool sensorReports(const platform::Ref<GameObject>& point) {
  if (!point || point->childCount() == 0) return false;
  auto* sensor = point->child(0)->GetComponent<StayScript>();
  return sensor && sensor->stayFlag;
}

void enterExitZone(MovementScript& self) {
  if (!self.gameObject().CompareTag(tags::kDraggable) || self.hasHitTheGranny) return;
  // From here ContactStarts no longer clears startMoving or makes the body kinematic for this
  // vehicle.
  self.isWaiting = true;
  self.gameObject().layer = puzzle_layers::kIgnoreVehicle.number;
  if (self.MoveForward && sensorReports(self.points[0])) self.StopAndWait();
  if (self.MoveBackward && sensorReports(self.points[1])) self.StopAndWait();
}

// Writes both parameters as opposites, so the animator never holds up and down together.
void setGate(GameObject& gate, bool up) {
  if (auto* animator = gate.GetComponent<platform::Animator>()) {
    animator->SetBool(tags::kGateUp, up);
    animator->SetBool(tags::kGateDown, !up);
  }
}

void passExitBarrier(MovementScript& self) {
  playSound(self, self.parkSound);
  self.PlayRandomEmoji(self.happyEmojies);
  GameplayHandler* gh = self._gameplayHandler.get();
  if (LevelFunctionality* level = self._levelFunctionality.get()) {
    // Counted before either completion path below, so both already see this vehicle among the
    // parked ones.
    ++level->vehiclesParked;
    // The car-out vehicle wins the level unless it is decided for good: a
    // revive offer still open for another vehicle's hit is not.
    if (self.isCarOutVehicle && !(gh && gh->outcomeFinal())) {
      // Also read at the end of this function, where it keeps a boss level just won from running
      // the moves check.
      level->flag = true;
      if (self.bodyParent)
        for (size_t i = 0; i < kSirenBodies && i < self.bodyParent->childCount(); ++i)
          for (auto* siren : self.bodyParent->child(i)->GetComponents<platform::AudioSource>())
            siren->setEnabled(false);
      if (gh && gh->HUD) gh->HUD->SetActive(false);
      if (GameObject* cam = self.world().FindWithTag(tags::kMainCamera);
          cam && cam->childCount() > 0)
        cam->child(0)->SetActive(true);
      if (gh) gh->LevelComplete();
    } else if (!self.isCarOutVehicle) {
      level->CheckCompletionStatus();
    }
  }
  // Lowered before the boss level's moves check, which therefore sees the road without this
  // vehicle.
  if (gh) --gh->vehiclesOnRoad;
  LevelFunctionality* level = self._levelFunctionality.get();
  if (gh && level && level->isBossLevel && !level->flag) gh->MovesCheckOnClearance();
}

void crossBoundary(MovementScript& self) {
  // Once boundaryFlag is set, further boundary volumes do not call LeaveLot again.
  if (!self.gameObject().CompareTag(tags::kDraggable) || self.hasHitTheGranny || self.boundaryFlag)
    return;
  self.LeaveLot();
}

}  // namespace

// Only the line of selfAxis matters, not its sign: hitting a +x vehicle while driving along +z or
// -z gives "right", while driving along x gives "back". VehicleAxis::None also yields null.
const char* HitTrigger(VehicleAxis selfAxis, const MovementScript& other) {
  const bool alongZ = selfAxis == VehicleAxis::PositiveZ || selfAxis == VehicleAxis::NegativeZ;
  const bool alongX = IsAlongX(selfAxis);
  if (!alongZ && !alongX) return nullptr;
  if (other.forwardAlongNegativeX) return alongZ ? tags::kLeft : tags::kFront;
  if (other.forwardAlongPositiveX) return alongZ ? tags::kRight : tags::kBack;
  if (other.forwardAlongPositiveZ) return alongZ ? tags::kBack : tags::kLeft;
  if (other.forwardAlongNegativeZ) return alongZ ? tags::kFront : tags::kRight;
  return nullptr;
}

void ContactStarts(MovementScript& self, GameObject& other) {
  if (!self.isVehicleReady) return;
  const bool barrier = other.CompareTag(tags::kHurdle);
  if (barrier || other.CompareTag(tags::kDraggable)) {
    self.movingVehicleLayerTag = false;
    self.gameObject().layer = puzzle_layers::kVehicles.number;
    LevelFunctionality* level = self._levelFunctionality.get();
    GameplayHandler* gh = self._gameplayHandler.get();
    // Checked before the hit is handled, and only when a boss level has no moves left and no
    // vehicle on the road.
    if (level && gh && level->isBossLevel && level->totalMoves <= 0 && gh->vehiclesOnRoad <= 0)
      gh->MovesCheckOnHitting();
    // A barrier met with boundaryFlag set takes neither branch, but the stop below still applies
    // unless the vehicle is waiting.
    if (barrier && !self.boundaryFlag)
      hitBarrier(self, other);
    else if (!barrier)
      hitVehicle(self, other);
    // A vehicle in the exit zone is not stopped by contacts and keeps driving.
    if (!self.isWaiting) {
      // Must follow hitVehicle, which returns early when startMoving is already false.
      self.startMoving = false;
      setKinematic(self, true);
    }
  } else if (other.CompareTag(tags::kGranny)) {
    hitPedestrian(self, other);
  }
}

// Asks for the back-off again on each report while vehicles still touch; barriers and pedestrians
// are handled at first contact only.
void ContactLasts(MovementScript& self, GameObject& other) {
  if (!self.isVehicleReady) return;
  if (other.CompareTag(tags::kDraggable)) self.ReversingAfterCollision();
}

void TriggerEntered(MovementScript& self, GameObject& other) {
  if (!self.isVehicleReady) return;
  if (other.CompareTag(tags::kParkingTag))
    enterExitZone(self);
  else if (other.CompareTag(tags::kParking))
    setGate(other, true);
  else if (other.CompareTag(tags::kParkingArm))
    passExitBarrier(self);
  else if (other.CompareTag(tags::kBoundaries))
    crossBoundary(self);
}

// Two vehicles can share one gate: when the first leaves, TriggerLeft lowers it, and the next stay
// report of the second raises it again.
void TriggerStays(MovementScript& self, GameObject& other) {
  if (!self.isVehicleReady) return;
  if (other.CompareTag(tags::kParking)) setGate(other, true);
}

void TriggerLeft(MovementScript& self, GameObject& other) {
  if (!self.isVehicleReady) return;
  if (other.CompareTag(tags::kParking)) setGate(other, false);
}

}  // namespace vehicle_contacts
