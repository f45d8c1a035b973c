#pragma once
// A puzzle vehicle: stands on one fixed axis (+-x or +-z) and, when the
// session controller commands it, drives straight forwards or backwards at
// constant speed under physics until it hits something (it backs off and
// stops) or crosses the lot boundary, where it snaps onto the exit road and
// follows the level's exit route to its end, where it is removed. Its
// reactions to contacts and trigger volumes are in vehicle_contacts.cpp.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/tween.h"
#include "puzzle_world/piece_measures.h"
#include "puzzle_world/vehicle_axis.h"

namespace platform {
class Rigidbody;
}
class GameplayHandler;
class LevelFunctionality;
class SaveData;
class StayScript;

class MovementScript : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;

  // --- authored on the template ---
  bool isCarOutVehicle = false;
  int32_t prefabIndex = 0;
  // 1 or 2 selects a challenge material.
  int32_t FirstPackMaterialIndex = 0;
  // Driving speed factor; multiplied by piece_measures::kVehicleSpeedFactor
  // (55) before the first frame, then times the physics step length it gives
  // metres per second.
  float speed = 1;
  // Back-off distance, metres.
  float reverseDistance = piece_measures::kBackOffDistance;
  // Offsets of the hit effect ahead of and behind the vehicle, metres.
  float frontExplosionEffectDist = 0;
  float backExplosionEffectDist = 0;
  // --- set by the level builder: the world axis and sense of forward ---
  bool forwardAlongPositiveX = false;
  bool forwardAlongNegativeX = false;
  bool forwardAlongPositiveZ = false;
  bool forwardAlongNegativeZ = false;
  // --- commands of the session controller ---
  bool MoveForward = false;
  bool MoveBackward = false;
  bool startMoving = false;
  // --- authored sounds and parts (a sound without a value is unset) ---
  std::optional<platform::AudioClip> hitSound;
  std::optional<platform::AudioClip> parkSound;
  std::optional<platform::AudioClip> skidSound;
  platform::Ref<platform::AudioSource> audioSrc;
  ObjectRef engineSound;
  ObjectRef pointsObj;
  ObjectRef arm;
  ObjectRef explosionEffect;
  ObjectRef tyresTrail;
  ObjectRef bodyParent;
  // Exit-route points 0 to 3 (builder).
  std::array<ObjectRef, 4> waypointsArr;
  // Exit points: 0 in front of the lot, 1 behind it.
  std::array<ObjectRef, 2> points;
  // Lot walls on the +z, -z, -x and +x sides (builder).
  std::array<ObjectRef, 4> parkingWalls;
  // --- run-time state ---
  bool isWaiting = false;
  bool boundaryFlag = false;
  std::array<int32_t, 2> indexArr{0, 0};
  std::vector<ObjectRef> angryEmojies;
  std::vector<ObjectRef> happyEmojies;
  // Leg durations leaving by exit point 0 and by exit point 1, seconds.
  std::vector<float> time1;
  std::vector<float> time2;
  int32_t waypointIndex = 0;
  int32_t timeIndex = 0;
  platform::Ref<platform::Rigidbody> rb;
  bool stayBool = true;
  ObjectRef granny;
  // Local pose before the current move.
  platform::Vec3 reSpawnPos{0, 0, 0};
  platform::Quat reSpawnRotation = platform::IdentityQuat();
  // Distance of the exit points beyond the walls, metres.
  float FrontBackpointDistance = 3;
  // Sideways offset of exit point 1, metres.
  float BackPointReverseDistance = 1.75f;
  // A route leg lasts distance / VehicleMoveSpeed * VehicleMoveTime seconds.
  float VehicleMoveSpeed = 18;
  float VehicleMoveTime = 0.8f;
  bool hasHitTheGranny = false;
  platform::Ref<GameplayHandler> _gameplayHandler;
  SaveData* _saveData = nullptr;
  platform::Ref<LevelFunctionality> _levelFunctionality;
  platform::Ref<StayScript> point0;
  platform::Ref<StayScript> point1;
  bool isVehicleReady = false;
  bool movingVehicleLayerTag = false;
  ObjectRef hurdle;

  // --- engine hooks ---
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnCollisionStay(const platform::Collision& collision) override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  // --- operations ---
  // Set-up, 0.01 s after enabling.
  void EnableFunction();
  void ResetPos();
  void HammerCompletionMethod();
  void DisableHammedUsed();
  void ReversingAfterCollision();
  void myMoveToPathForward();
  void myMoveToPathBackward();
  // Puts a barrier switched off by a hit back on, 2 s later.
  void EnableHurdleColliderAgain();
  // Stops in the exit zone until the exit point is clear.
  void StopAndWait();
  // Crossed the lot boundary: snaps onto the road and follows the route.
  void LeaveLot();
  // Nothing the player does can change the level any more (the lot is
  // clear, or the car-out vehicle has left it): the rest of the way out,
  // the leg under way included, is driven kRushFactor times as fast, so the
  // win follows the last vehicle out of the lot without a drive round the
  // whole ring road.
  void RushOut();
  static constexpr float kRushFactor = 4;
  void PlayRandomEmoji(const std::vector<ObjectRef>& emojis);
  // Lets the pedestrian this vehicle knocked down walk on (the reset, and
  // the revive that takes the vehicle off instead).
  void ReleasePedestrian();

  // The axis of the direction flags, tested +z, -z, +x, -x.
  VehicleAxis axis() const;
  // Position and rotation locks of the body for its axis.
  unsigned axisConstraints() const;

  const platform::NamedOperations* operations() const override;

 private:
  void dressBody();
  void placeExitPoints();
  void exitWaitCheck();
  void routeStep(const std::vector<float>& times, bool forwardRoute);
  // Drives to route point `target` in `seconds`, then takes the next step.
  void driveLeg(const platform::Transform& target, float seconds);
  void finishRoute();
  // Asks every vehicle on the road to rush once no vehicle is left to leave.
  void rushWhenTheLotIsClear();
  bool rushing_ = false;
  bool forwardRoute_ = true;
  platform::TweenHandle leg_;
  // Seconds a metre of the route takes at the road's pace.
  float secondsPerMetre() const;
};
