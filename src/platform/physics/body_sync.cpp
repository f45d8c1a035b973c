// Bringing rigid bodies' settings and poses over into Bullet, and writing
// dynamic bodies back to the scene after a step.
#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {
using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;
using physics_detail::FromBt;
using physics_detail::kGroup;
using physics_detail::kMask;
using physics_detail::LocalPose;
using physics_detail::ToBt;

// Lightest body Bullet is given, kg: a massless dynamic body would be static.
constexpr float kMinMass = 1e-4f;

btVector3 lockFactors(unsigned flags, unsigned x, unsigned y, unsigned z) {
  return btVector3((flags & x) ? 0.0f : 1.0f, (flags & y) ? 0.0f : 1.0f, (flags & z) ? 0.0f : 1.0f);
}

// Bullet's damping is a fraction lost per second; the engine's drag slows
// a body by 1 / (1 + drag * step) each step of `step` seconds.
float dampingFor(float drag, float step) {
  if (drag <= 0 || step <= 0) return 0;
  return 1.0f - std::pow(1.0f + drag * step, -1.0f / step);
}

}  // namespace

// ---------------------------------------------------------------- one body

void PhysicsWorld::syncBody(BodyRecord& b) {
  if (b.needsRebuild) {
    rebuildBody(b);
    return;
  }
  if (b.kinematic != b.rigidbody->isKinematic()) {
    switchMode(b);
    return;
  }
  if (settingsDiffer(b)) applyBodySettings(b, false);
  syncBodyPose(b);
  syncCompoundChildren(b);
}

// A switch between kinematic and dynamic (vehicles switch as they start and
// stop): the body keeps its shapes and is taken out and put back, so Bullet
// filters its pairs afresh for its new kind, as a rebuild would, without
// making its compound again. The children and the pose are set from the
// scene exactly as a rebuild sets them.
void PhysicsWorld::switchMode(BodyRecord& b) {
  const Rigidbody& rb = *b.rigidbody;
  std::vector<LocalPose> poses;
  poses.reserve(b.solids.size());
  for (const ColliderRecord* r : b.solids) {
    poses.push_back(physics_detail::PoseInBody(rb, *r->collider));
    // Another box, or a lone box off the body's origin: a rebuild decides.
    const LocalPose& local = poses.back();
    if (local.halfExtents != r->halfExtents ||
        (b.loneBox && (local.position != Vec3(0) || local.rotation != IdentityQuat()))) {
      rebuildBody(b);
      return;
    }
  }
  removeBody(b);
  if (!b.loneBox && !b.solids.empty()) {
    for (size_t i = 0; i < b.solids.size(); ++i) {
      b.compound->updateChildTransform(static_cast<int>(i),
                                       ToBt(poses[i].position, poses[i].rotation), false);
      b.solids[i]->position = poses[i].position;
      b.solids[i]->rotation = poses[i].rotation;
    }
    b.compound->recalculateLocalAabb();
  }
  const Transform& t = rb.gameObject().transform();
  b.scenePosition = t.position();
  b.sceneRotation = t.rotation();
  const btTransform pose = ToBt(b.scenePosition, b.sceneRotation);
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  applyBodySettings(b, true);
  dynamics_->addRigidBody(b.body.get(), kGroup, kMask);
  b.body->forceActivationState(DISABLE_DEACTIVATION);
  b.inWorld = true;
}

// ---------------------------------------------------------------- body settings

bool PhysicsWorld::settingsDiffer(const BodyRecord& b) const {
  const Rigidbody& rb = *b.rigidbody;
  return b.mass != rb.mass || b.useGravity != rb.useGravity || b.drag != rb.drag ||
         b.angularDrag != rb.angularDrag || b.constraints != rb.constraints();
}

void PhysicsWorld::applyBodySettings(BodyRecord& b, bool modeChanged) {
  const Rigidbody& rb = *b.rigidbody;
  const bool kinematic = rb.isKinematic();
  const float mass = kinematic ? 0.0f : std::max(rb.mass, kMinMass);
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (b.solids.empty())
      inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    else
      b.body->getCollisionShape()->calculateLocalInertia(mass, inertia);
  }
  // Bullet marks a massless body static: set the kind after the mass.
  b.body->setMassProps(mass, inertia);
  int flags = b.body->getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.body->setCollisionFlags(flags);
  int bodyFlags = b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  if (!rb.useGravity) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
  b.body->setFlags(bodyFlags);
  b.body->setGravity(rb.useGravity && !kinematic ? dynamics_->getGravity() : btVector3(0, 0, 0));
  const float step = world_.time().fixedDeltaTime;
  b.body->setDamping(dampingFor(rb.drag, step), dampingFor(rb.angularDrag, step));
  b.body->updateInertiaTensor();
  if (modeChanged) {
    // A body switched either way starts at rest.
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    b.body->clearForces();
  }
  b.kinematic = kinematic;
  b.mass = rb.mass;
  b.useGravity = rb.useGravity;
  b.drag = rb.drag;
  b.angularDrag = rb.angularDrag;
  applyConstraints(b);
}

void PhysicsWorld::applyConstraints(BodyRecord& b) {
  namespace C = RigidbodyConstraints;
  const unsigned flags = b.rigidbody->constraints();
  const btVector3 linear =
      lockFactors(flags, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
  const btVector3 angular =
      lockFactors(flags, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
  b.body->setLinearFactor(linear);
  b.body->setAngularFactor(angular);
  b.body->setLinearVelocity(b.body->getLinearVelocity() * linear);
  b.body->setAngularVelocity(b.body->getAngularVelocity() * angular);
  b.constraints = flags;
}

// ---------------------------------------------------------------- poses

void PhysicsWorld::syncBodyPose(BodyRecord& b) {
  const Transform& t = b.rigidbody->gameObject().transform();
  const Vec3 position = t.position();
  const Quat rotation = t.rotation();
  if (position == b.scenePosition && rotation == b.sceneRotation) return;
  // Moved by code: a kinematic body goes there; a dynamic one is teleported
  // and keeps its velocity.
  const btTransform pose = ToBt(position, rotation);
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  b.scenePosition = position;
  b.sceneRotation = rotation;
  if (b.inWorld) dynamics_->updateSingleAabb(b.body.get());
}

void PhysicsWorld::syncCompoundChildren(BodyRecord& b) {
  bool moved = false;
  for (size_t i = 0; i < b.solids.size(); ++i) {
    ColliderRecord& r = *b.solids[i];
    const LocalPose local = physics_detail::PoseInBody(*b.rigidbody, *r.collider);
    if (local.halfExtents != r.halfExtents) {
      rebuildBody(b);
      return;
    }
    if (!physics_detail::ChildMoved(r, local)) continue;
    if (b.loneBox) {
      // Off its body's origin now: it needs the compound after all.
      rebuildBody(b);
      return;
    }
    b.compound->updateChildTransform(static_cast<int>(i), ToBt(local.position, local.rotation),
                                     false);
    r.position = local.position;
    r.rotation = local.rotation;
    moved = true;
  }
  if (!moved) return;
  b.compound->recalculateLocalAabb();
  if (b.inWorld) dynamics_->updateSingleAabb(b.body.get());
}

void PhysicsWorld::rememberPosesBeforeStep() {
  for (auto& [order, b] : bodies_) {
    if (!b->inWorld || b->kinematic) continue;
    b->beforeStep = b->body->getWorldTransform();
    b->velocityBeforeStep = FromBt(b->body->getLinearVelocity());
  }
}

void PhysicsWorld::clampLocks(BodyRecord& b) {
  namespace C = RigidbodyConstraints;
  const unsigned flags = b.constraints;
  if ((flags & C::FreezeAll) == 0) return;
  btTransform t = b.body->getWorldTransform();
  btVector3 origin = t.getOrigin();
  const btVector3& before = b.beforeStep.getOrigin();
  if (flags & C::FreezePositionX) origin.setX(before.x());
  if (flags & C::FreezePositionY) origin.setY(before.y());
  if (flags & C::FreezePositionZ) origin.setZ(before.z());
  t.setOrigin(origin);
  if ((flags & C::FreezeRotation) == C::FreezeRotation) t.setBasis(b.beforeStep.getBasis());
  b.body->setWorldTransform(t);
  b.body->setInterpolationWorldTransform(t);
  b.body->setLinearVelocity(b.body->getLinearVelocity() * b.body->getLinearFactor());
  b.body->setAngularVelocity(b.body->getAngularVelocity() * b.body->getAngularFactor());
}

void PhysicsWorld::writeBackDynamicBodies() {
  for (auto& [order, b] : bodies_) {
    if (!b->inWorld || b->kinematic) continue;
    clampLocks(*b);
    const btTransform& t = b->body->getWorldTransform();
    Transform& scene = b->rigidbody->gameObject().transform();
    scene.setPosition(FromBt(t.getOrigin()));
    scene.setRotation(FromBt(t.getRotation()));
    // What the scene reads back, so a later hand move shows as a change.
    b->scenePosition = scene.position();
    b->sceneRotation = scene.rotation();
  }
}

}  // namespace platform
