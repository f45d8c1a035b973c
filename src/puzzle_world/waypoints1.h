#pragma once
// A pedestrian walker: walks its route back and forth and stops while a
// selectable vehicle stands right in front of it. This variant walks its route from point 1 and
// measures arrival from the `player` object.
#include <vector>

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"

class Waypoints1 : public platform::Component {
 public:
  // The route points, walked back and forth.
  std::vector<platform::Ref<platform::GameObject>> waypoints;
  // Where arrival is measured from (Waypoints1 only).
  platform::Ref<platform::GameObject> player;
  // Index of the route point walked to.
  int current = 1;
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
  // Half-extents of the look-ahead box (x half-extent: local scale x / 2.4), metres.
  platform::Vec3 newScale{0, 0, 0};
  platform::Ref<platform::Animator> anim;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // Knocked down by a vehicle: stays stopped, whatever its casts see, until
  // that vehicle is reset.
  void KnockDown() { knockedDown_ = true; }
  void StandUp() { knockedDown_ = false; }
  bool knockedDown() const { return knockedDown_; }

 private:
  bool knockedDown_ = false;
};
