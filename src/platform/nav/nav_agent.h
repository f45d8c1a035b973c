#pragma once
// A path-finding agent: while enabled and allowed to move it drives its
// object over the world's navigation surface towards its target marker,
// following the marker when it moves, steering round the other agents and
// turning to face where it goes. Disabled, or not allowed to move, it leaves
// the crowd and its object stays where it is.
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"

namespace platform {

class NavMeshSurface;

class NavAgent : public Component {
 public:
  // Metres per second, per second squared, degrees per second.
  float maxSpeed = 3.5f;
  float maxAcceleration = 8;
  float rotationSpeed = 360;
  // How near the end of its path counts as there, metres.
  float endReachedDistance = 0.2f;
  // The agent's body, metres.
  float radius = 0.5f;
  float height = 2;
  bool avoidance = true;
  // False: the agent keeps its target but does not move.
  bool canMove = true;
  // Where it drives; none: it stops.
  Ref<GameObject> target;

  // Moving on the surface, with its path ending within endReachedDistance.
  bool reachedEndOfPath() const;
  // World space, metres per second; zero off the crowd.
  Vec3 velocity() const;
  // It is one of the crowd's agents now.
  bool onCrowd() const { return id_ >= 0 && surface_; }

  void Update() override;
  void OnDisable() override;

 private:
  friend class NavMeshSurface;
  // Follows the crowd's move of this frame.
  void place(float seconds);
  void leaveCrowd();
  void followTarget();

  Ref<NavMeshSurface> surface_;
  int id_ = -1;
  bool requested_ = false;
  Vec3 requestedAt_{0, 0, 0};
};

}  // namespace platform
