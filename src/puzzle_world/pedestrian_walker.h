#pragma once
// A pedestrian walker: walks its route back and forth and stops while a
// selectable vehicle stands right in front of it. The game has two variants,
// Waypoints and Waypoints1, with the same fields and the same step; they
// differ in three things only, which each gives as `Variant`:
//   kFirstTarget        the route point walked to first;
//   kBoxXDivisor        the look-ahead box's x half-extent is the local
//                       scale x divided by this;
//   kArrivalFromPlayer  arrival is measured from `player` rather than from
//                       the walker's own position.
#include <vector>

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/walker_step.h"

template <class Variant>
class PedestrianWalker : public platform::Component {
 public:
  // The route points, walked back and forth.
  std::vector<platform::Ref<platform::GameObject>> waypoints;
  // Where arrival is measured from (Waypoints1 only).
  platform::Ref<platform::GameObject> player;
  // Index of the route point walked to.
  int current = Variant::kFirstTarget;
  // Walking speed, metres per second.
  float speed = 0;
  // Arrival radius, metres.
  float WPradius = 0.25f;
  // Origin and direction of the forward ray.
  platform::Ref<platform::GameObject> fwdRayPoint;
  // Length of the forward ray and of the box sweep, metres.
  float rayDistance = 0.1f;
  // A vehicle is in front: no walking this frame.
  bool stopMove = false;
  bool isMovingReverse = false;
  // Half-extents of the look-ahead box, metres.
  platform::Vec3 newScale{0, 0, 0};
  platform::Ref<platform::Animator> anim;

  void Awake() override { anim = GetComponent<platform::Animator>(); }
  void OnEnable() override {
    if (anim) anim->SetBool(puzzle_tags::kMove, true);
  }
  void OnDisable() override {
    if (anim) anim->SetBool(puzzle_tags::kMove, false);
  }
  void Start() override { walker::ComputeBoxSize(*this, Variant::kBoxXDivisor); }
  void Update() override {
    const bool fromPlayer = Variant::kArrivalFromPlayer && player;
    walker::Step(*this, fromPlayer ? player->transform().position() : transform().position());
  }

  // Knocked down by a vehicle: stays stopped, whatever its casts see, until
  // that vehicle is reset.
  void KnockDown() { knockedDown_ = true; }
  void StandUp() { knockedDown_ = false; }
  bool knockedDown() const { return knockedDown_; }

 private:
  bool knockedDown_ = false;
};
