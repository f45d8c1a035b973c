#include "platform/physics/physics_records.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"

namespace platform::physics_detail {
namespace {
// Collision margin of every box, metres; thinner boxes get a thinner one.
// Box-box contacts ignore it, but casts round the corners of both boxes by
// it, so it is kept well below Bullet's default of 0.04 m.
constexpr float kDefaultMargin = 0.005f;
// Smallest half-extent given to Bullet, metres: a box scaled to nothing
// stays a valid (tiny) shape.
constexpr float kMinHalfExtent = 1e-4f;
// A compound child counts as moved on its body when it shifts further than
// this (metres) or a quaternion component changes by more than the second:
// the pose is recomputed through the scene each time, with rounding.
constexpr float kChildMoveTolerance = 1e-5f;
constexpr float kChildTurnTolerance = 1e-6f;
}  // namespace

uint64_t ColliderRecord::order() const {
  return PhysicsWorld::orderOf(*collider);
}

BodyKind ColliderRecord::kind() const {
  return placement.body ? placement.body->kind() : BodyKind::Static;
}

PairSide ColliderRecord::side() const {
  return {kind(), placement.trigger, placement.body, LayerBit(placement.layer)};
}

BodyRecord::BodyRecord(Rigidbody& rb) : rigidbody(&rb), handle(&rb) {
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &emptyShape);
  body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(&owner);
}

PairSide BodyRecord::side() const {
  return {kind(), false, this, layers};
}

const ProxyOwner* OwnerOf(const btCollisionObject* object) {
  return object ? static_cast<const ProxyOwner*>(object->getUserPointer()) : nullptr;
}

ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex) {
  const ProxyOwner* owner = OwnerOf(object);
  if (!owner) return nullptr;
  if (owner->collider) return owner->collider;
  if (!owner->body) return nullptr;
  const auto& solids = owner->body->solids;
  // A lone child may come without its index.
  if (childIndex < 0 && solids.size() == 1) return solids.front();
  if (childIndex < 0 || childIndex >= static_cast<int>(solids.size())) return nullptr;
  return solids[childIndex];
}

namespace {
struct WorldPose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

// Position, rotation and scale in one walk up the parents (the Transform's
// own getters walk the chain once for each).
WorldPose worldPoseOf(const GameObject& o) {
  const Transform& t = o.transform();
  if (!o.parent()) return {t.localPosition, t.localRotation, t.localScale};
  const WorldPose p = worldPoseOf(*o.parent());
  return {p.position + p.rotation * (p.scale * t.localPosition), p.rotation * t.localRotation,
          p.scale * t.localScale};
}
}  // namespace

Vec3 HalfExtentsOf(const BoxCollider& c, Vec3 lossyScale) {
  const Vec3 half = glm::abs(lossyScale * c.size * 0.5f);
  return glm::max(half, Vec3(kMinHalfExtent));
}

BoxPose BoxPoseOf(const BoxCollider& c) {
  const WorldPose w = worldPoseOf(c.gameObject());
  return {w.position + w.rotation * (w.scale * c.center), w.rotation, HalfExtentsOf(c, w.scale)};
}

LocalPose PoseInBody(const Rigidbody& rb, const BoxCollider& c) {
  const Transform& body = rb.gameObject().transform();
  if (&rb.gameObject() == &c.gameObject()) {
    const Vec3 scale = body.lossyScale();
    return {scale * c.center, IdentityQuat(), HalfExtentsOf(c, scale)};
  }
  const BoxPose box = BoxPoseOf(c);
  const Quat inverse = glm::inverse(body.rotation());
  return {inverse * (box.position - body.position()), glm::normalize(inverse * box.rotation),
          box.halfExtents};
}

bool ChildMoved(const ColliderRecord& r, const LocalPose& now) {
  if (glm::length(now.position - r.position) > kChildMoveTolerance) return true;
  // q and -q are the same turn.
  const Quat q = glm::dot(now.rotation, r.rotation) < 0 ? -now.rotation : now.rotation;
  const Quat d = q - r.rotation;
  return std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z), std::fabs(d.w)}) >
         kChildTurnTolerance;
}

std::unique_ptr<btBoxShape> MakeBoxShape(Vec3 halfExtents, ColliderRecord* record) {
  auto shape = std::make_unique<btBoxShape>(ToBt(halfExtents));
  const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  shape->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
  shape->setUserPointer(record);
  return shape;
}

}  // namespace platform::physics_detail
