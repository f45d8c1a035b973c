#include "platform/game_object.h"
#include "platform/physics/physics_world.h"

namespace platform {

Rigidbody* Collider::attachedRigidbody() const {
  // Asked for every collider before every step: no lists built on the way.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->enabled()) return rb;
  return nullptr;
}

void BoxCollider::Awake() {
  PhysicsWorld::of(world()).colliderCreated(*this);
}

void BoxCollider::OnEnable() {
  PhysicsWorld::of(world()).colliderEnabled(*this);
}

// Its pairs end with the next step's reports (a trigger exit for an overlap).
void BoxCollider::OnDisable() {
  if (PhysicsWorld* physics = PhysicsWorld::find(world())) physics->colliderDisabled(*this);
}

void BoxCollider::OnDestroy() {
  if (PhysicsWorld* physics = PhysicsWorld::find(world())) physics->colliderDisabled(*this);
}

}  // namespace platform
