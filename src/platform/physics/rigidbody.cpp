#include "platform/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {
using physics_detail::FromBt;
using physics_detail::ToBt;

// The Bullet body of `rb`, up to date; null while it is not in the world.
btRigidBody* bulletOf(const Rigidbody& rb) {
  PhysicsWorld* physics = PhysicsWorld::find(rb.world());
  return physics ? physics->bulletBody(rb) : nullptr;
}
}  // namespace

void Rigidbody::Awake() {
  PhysicsWorld::of(world()).bodyCreated(*this);
}

void Rigidbody::OnEnable() {
  PhysicsWorld::of(world()).bodyEnabled(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* physics = PhysicsWorld::find(world())) physics->bodyDisabled(*this);
}

void Rigidbody::OnDestroy() {
  if (PhysicsWorld* physics = PhysicsWorld::find(world())) physics->bodyDisabled(*this);
}

// Bullet follows on its next look at the scene (before a step, a cast or a
// velocity access of this body), taking the pose the scene has then.
void Rigidbody::setKinematic(bool kinematic) {
  kinematic_ = kinematic;
}

void Rigidbody::setConstraints(unsigned flags) {
  constraints_ = flags;
}

Vec3 Rigidbody::velocity() const {
  btRigidBody* b = bulletOf(*this);
  if (!b || kinematic_) return Vec3(0);
  return FromBt(b->getLinearVelocity());
}

void Rigidbody::setVelocity(Vec3 v) {
  btRigidBody* b = bulletOf(*this);
  if (!b || kinematic_) return;
  b->setLinearVelocity(ToBt(v) * b->getLinearFactor());
}

Vec3 Rigidbody::angularVelocity() const {
  btRigidBody* b = bulletOf(*this);
  if (!b || kinematic_) return Vec3(0);
  return FromBt(b->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(Vec3 v) {
  btRigidBody* b = bulletOf(*this);
  if (!b || kinematic_) return;
  b->setAngularVelocity(ToBt(v) * b->getAngularFactor());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  btRigidBody* b = bulletOf(*this);
  if (!b || kinematic_) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    // Forces act during the next step only, as Bullet clears them after each.
    case ForceMode::Force:
      b->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      b->applyCentralForce(f / b->getInvMass());
      break;
    case ForceMode::Impulse:
      b->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
      break;
  }
}

}  // namespace platform
