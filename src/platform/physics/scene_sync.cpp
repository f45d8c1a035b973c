// Bringing the scene over into Bullet before a step (and before casts): which
// colliders exist and where they belong, their own collision objects, and
// the rebuilding of bodies.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {
using physics_detail::BodyRecord;
using physics_detail::BoxPose;
using physics_detail::ColliderRecord;
using physics_detail::kGroup;
using physics_detail::kMask;
using physics_detail::LocalPose;
using physics_detail::Placement;
using physics_detail::SceneSnapshot;
using physics_detail::ToBt;

}  // namespace

void PhysicsWorld::prepare(bool full) {
  if (full || structureDirty_ || refilterAll_) syncStructure();
  for (auto& [order, b] : bodies_) syncBody(*b);
  for (auto& [order, r] : colliders_)
    if (r->object) syncOwnObjectPose(*r);
}

void PhysicsWorld::prepareIfChanged() {
  syncChanges(false);
}

void PhysicsWorld::prepareForCast(int layerMask) {
  syncChanges(false, static_cast<uint32_t>(layerMask));
}

void PhysicsWorld::syncChanges(bool beforeStep, std::optional<uint32_t> castMask) {
  // The structure first: the snapshot reads the objects of its records.
  bool restructured = false;
  if (structureDirty_ || refilterAll_ ||
      !snapshot_.findChanges(movedOwners_, restructured, castMask)) {
    prepare(beforeStep);
    takeSnapshot();
    return;
  }
  // A collider's new trigger flag or layer (vehicles change layer as they
  // start and stop) moves it in Bullet before a step; a cast leaves it to
  // the step, as prepare() without `full` would.
  if (beforeStep && restructured) placeColliders();
  // What prepare() would find changed, brought over in its order; the rest
  // it would leave as it is.
  for (size_t index : movedOwners_) {
    const SceneSnapshot::Owner owner = snapshot_.owner(index);
    if (owner.body)
      owner.body->moved = true;
    else if (owner.collider->object)
      owner.collider->moved = true;
    else if (owner.collider->placement.body)
      owner.collider->placement.body->moved = true;
  }
  for (auto& [order, b] : bodies_)
    if (std::exchange(b->moved, false) || b->needsRebuild ||
        b->kinematic != b->rigidbody->isKinematic() || settingsDiffer(*b))
      syncBody(*b);
  if (!movedOwners_.empty())
    for (auto& [order, r] : colliders_)
      if (std::exchange(r->moved, false)) syncOwnObjectPose(*r);
  snapshot_.refresh(movedOwners_, beforeStep);
}

void PhysicsWorld::takeSnapshot() {
  snapshot_.begin();
  for (auto& [order, r] : colliders_) snapshot_.addCollider(*r);
  for (auto& [order, b] : bodies_) snapshot_.addBody(*b, !b->kinematic);
  snapshot_.finish();
}

// ---------------------------------------------------------------- structure

void PhysicsWorld::syncStructure() {
  // Other colliders and bodies than the snapshot knows.
  snapshot_.invalidate();
  if (refilterAll_) {
    // New proxies: Bullet filters every pair afresh.
    for (auto& [order, r] : colliders_)
      if (r->placed) detach(*r);
    for (auto& [order, b] : bodies_) b->needsRebuild = true;
    refilterAll_ = false;
  }
  placeColliders();
  structureDirty_ = false;
}

void PhysicsWorld::placeColliders() {
  for (auto& [order, r] : colliders_) {
    const Placement want = desiredPlacement(*r);
    if (r->placed && want == r->placement) continue;
    if (r->placed) detach(*r);
    r->placement = want;
    attach(*r);
  }
}

Placement PhysicsWorld::desiredPlacement(const ColliderRecord& r) const {
  const BoxCollider& c = *r.collider;
  Placement p;
  p.trigger = c.isTrigger;
  p.layer = physics_detail::ClampLayer(c.gameObject().layer);
  if (Rigidbody* rb = c.attachedRigidbody()) {
    auto it = bodyIndex_.find(rb);
    if (it != bodyIndex_.end()) p.body = it->second;
  }
  return p;
}

void PhysicsWorld::detach(ColliderRecord& r) {
  removeOwnObject(r);
  if (BodyRecord* b = r.placement.body; b && !r.placement.trigger) {
    // Out of the world until rebuilt, so Bullet holds no stale child.
    removeBody(*b);
    std::erase(b->solids, &r);
    b->needsRebuild = true;
  }
  r.childIndex = -1;
  r.placed = false;
}

void PhysicsWorld::attach(ColliderRecord& r) {
  r.placed = true;
  BodyRecord* b = r.placement.body;
  if (!b || r.placement.trigger) {
    addOwnObject(r);
    return;
  }
  removeBody(*b);
  auto at = std::lower_bound(
      b->solids.begin(), b->solids.end(), &r,
      [](const ColliderRecord* x, const ColliderRecord* y) { return x->order() < y->order(); });
  b->solids.insert(at, &r);
  b->needsRebuild = true;
}

void PhysicsWorld::addOwnObject(ColliderRecord& r) {
  const BoxPose pose = physics_detail::BoxPoseOf(*r.collider);
  r.shape = physics_detail::MakeBoxShape(pose.halfExtents, &r);
  r.halfExtents = pose.halfExtents;
  r.object = std::make_unique<btCollisionObject>();
  r.object->setCollisionShape(r.shape.get());
  r.object->setUserPointer(&r.owner);
  int flags = r.placement.body ? btCollisionObject::CF_KINEMATIC_OBJECT
                               : btCollisionObject::CF_STATIC_OBJECT;
  if (r.placement.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  r.object->setCollisionFlags(flags);
  const btTransform t = ToBt(pose.position, pose.rotation);
  r.object->setWorldTransform(t);
  r.object->setInterpolationWorldTransform(t);
  r.position = pose.position;
  r.rotation = pose.rotation;
  // A body's box with an object of its own (a trigger) never sleeps: a
  // resting body keeps its trigger overlaps. A static box rests in Bullet:
  // the step leaves its bounds alone (setForceUpdateAllAabbs(false)), and
  // syncOwnObjectPose updates them when the scene moves it. A pair of a
  // resting box and an awake one is still looked at; two static boxes never
  // make a pair.
  r.object->forceActivationState(r.placement.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  dynamics_->addCollisionObject(r.object.get(), kGroup, kMask);
}

void PhysicsWorld::removeOwnObject(ColliderRecord& r) {
  if (!r.object) return;
  dynamics_->removeCollisionObject(r.object.get());
  r.object.reset();
  r.shape.reset();
  r.halfExtents = Vec3(-1);
}

void PhysicsWorld::removeBody(BodyRecord& b) {
  if (!b.inWorld) return;
  dynamics_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

void PhysicsWorld::rebuildBody(BodyRecord& b) {
  removeBody(b);
  const Rigidbody& rb = *b.rigidbody;
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
  b.layers = 0;
  for (size_t i = 0; i < b.solids.size(); ++i) {
    ColliderRecord& r = *b.solids[i];
    const LocalPose local = physics_detail::PoseInBody(rb, *r.collider);
    if (!r.shape || r.halfExtents != local.halfExtents) {
      r.shape = physics_detail::MakeBoxShape(local.halfExtents, &r);
      r.halfExtents = local.halfExtents;
    }
    compound->addChildShape(ToBt(local.position, local.rotation), r.shape.get());
    r.childIndex = static_cast<int>(i);
    r.position = local.position;
    r.rotation = local.rotation;
    b.layers |= physics_detail::LayerBit(r.placement.layer);
  }
  // A body of one box centred on its own origin (the usual moving body) is that
  // box: Bullet then meets it with its direct box-box test.
  b.loneBox = b.solids.size() == 1 && b.solids[0]->position == Vec3(0) &&
              b.solids[0]->rotation == IdentityQuat();
  btCollisionShape* shape = compound.get();
  if (b.solids.empty()) shape = &b.emptyShape;
  if (b.loneBox) shape = b.solids[0]->shape.get();
  b.body->setCollisionShape(shape);
  b.compound = std::move(compound);

  const Transform& t = rb.gameObject().transform();
  b.scenePosition = t.position();
  b.sceneRotation = t.rotation();
  const btTransform pose = ToBt(b.scenePosition, b.sceneRotation);
  b.body->setWorldTransform(pose);
  b.body->setInterpolationWorldTransform(pose);
  const bool modeChanged = !b.built || b.kinematic != rb.isKinematic();
  applyBodySettings(b, modeChanged);
  dynamics_->addRigidBody(b.body.get(), kGroup, kMask);
  b.body->forceActivationState(DISABLE_DEACTIVATION);
  b.inWorld = true;
  b.needsRebuild = false;
  b.built = true;
}

void PhysicsWorld::syncOwnObjectPose(ColliderRecord& r) {
  const BoxPose box = physics_detail::BoxPoseOf(*r.collider);
  if (box.halfExtents != r.halfExtents) {
    // A new shape: a new proxy, so Bullet forgets the old box.
    removeOwnObject(r);
    addOwnObject(r);
    return;
  }
  if (box.position == r.position && box.rotation == r.rotation) return;
  const btTransform t = ToBt(box.position, box.rotation);
  r.object->setWorldTransform(t);
  r.object->setInterpolationWorldTransform(t);
  r.position = box.position;
  r.rotation = box.rotation;
  dynamics_->updateSingleAabb(r.object.get());
}

}  // namespace platform
