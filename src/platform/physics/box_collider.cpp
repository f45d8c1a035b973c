/*
 * Finds the rigid body a collider belongs to, keeping the answer per hierarchy version, and passes
 * the box collider's lifecycle calls on to the world's PhysicsWorld.
 */
#include "platform/game_object.h"
#include "platform/physics/physics_world.h"

namespace platform {

Rigidbody* Collider::attachedRigidbody() const {
  const uint64_t version = gameObject().world().hierarchyVersion();
  // A null result is kept as well: foundAt_, not foundBody_, says whether the answer is current.
  if (version == foundAt_) return foundBody_;
  foundBody_ = nullptr;
  for (const GameObject* o = &gameObject(); o && !foundBody_; o = o->parent())
    for (const auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->enabled()) {
        foundBody_ = rb;
        break;
      }
  foundAt_ = version;
  return foundBody_;
}

void BoxCollider::Awake() {
  PhysicsWorld::of(world()).colliderCreated(*this);
}

void BoxCollider::OnEnable() {
  PhysicsWorld::of(world()).colliderEnabled(*this);
}

// Its pairs end with the next step's reports (a trigger exit for an overlap).
void BoxCollider::OnDisable() {
  // Enabling goes through of(), switching off through find(), and a null result means nothing to
  // do.
  if (PhysicsWorld* physics = PhysicsWorld::find(world())) physics->colliderDisabled(*this);
}

void BoxCollider::OnDestroy() {
  if (PhysicsWorld* physics = PhysicsWorld::find(world())) physics->colliderDisabled(*this);
}

}  // namespace platform
