#pragma once
// The physics world's books: one record per enabled collider and per enabled
// rigid body, holding the Bullet objects that stand for them and the state
// last brought over from the scene.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object.h"
#include "platform/physics/pair_rules.h"
#include "platform/physics/physics.h"

namespace platform::physics_detail {

struct ColliderRecord;
struct BodyRecord;

// The user pointer of every Bullet collision object: what it stands for.
struct ProxyOwner {
  ColliderRecord* collider = nullptr;  // an object of its own (static solid or trigger)
  BodyRecord* body = nullptr;          // the shape (compound or lone box) of a rigid body
};

// Where a collider sits in Bullet; a change of any part rebuilds it.
struct Placement {
  BodyRecord* body = nullptr;
  bool trigger = false;
  int layer = 0;
  bool operator==(const Placement&) const = default;
};

struct ColliderRecord {
  explicit ColliderRecord(BoxCollider& c) : collider(&c), handle(&c) {}

  BoxCollider* collider;
  Ref<BoxCollider> handle;
  // The world's layer matrix, for Bullet's per-child filter.
  const LayerMatrix* layers = nullptr;
  bool placed = false;
  Placement placement;

  // Full box half-extents of the current shape, metres.
  Vec3 halfExtents{-1, -1, -1};
  std::unique_ptr<btBoxShape> shape;
  // Own collision object, for a static solid collider or a trigger volume;
  // a solid collider of a rigid body is a child of its compound instead.
  std::unique_ptr<btCollisionObject> object;
  int childIndex = -1;
  // Pose last given to Bullet: world pose of the own object, or the pose in
  // the body's frame for a compound child.
  Vec3 position{0, 0, 0};
  Quat rotation = IdentityQuat();
  ProxyOwner owner{this, nullptr};
  // Scratch of a cast's sync: its object moved since the scene snapshot.
  bool moved = false;

  uint64_t order() const;
  BodyKind kind() const;
  PairSide side() const;
};

struct BodyRecord {
  explicit BodyRecord(Rigidbody& rb);

  Rigidbody* rigidbody;
  Ref<Rigidbody> handle;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape emptyShape;
  // Solid colliders of the compound, in collider order (child index = position).
  std::vector<ColliderRecord*> solids;
  // The body's shape is its one solid box itself rather than the compound.
  bool loneBox = false;
  uint32_t layers = 0;
  bool inWorld = false;
  bool needsRebuild = true;
  bool built = false;

  // Settings as last applied to Bullet.
  bool kinematic = false;
  unsigned constraints = RigidbodyConstraints::None;
  float mass = 0;
  bool useGravity = true;
  float drag = -1;
  float angularDrag = -1;

  // World pose last written to (dynamic) or taken from (kinematic) the scene.
  Vec3 scenePosition{0, 0, 0};
  Quat sceneRotation = IdentityQuat();
  // Bullet's pose before the step, for the position and rotation locks, and
  // the velocity the body came into the step with (m/s), for contact reports.
  btTransform beforeStep;
  Vec3 velocityBeforeStep{0, 0, 0};
  ProxyOwner owner{nullptr, this};
  // Scratch of a cast's sync: its object or a solid collider moved since
  // the scene snapshot.
  bool moved = false;

  BodyKind kind() const { return kinematic ? BodyKind::Kinematic : BodyKind::Dynamic; }
  PairSide side() const;
};

// The collider of a Bullet object, or of one child of a body's compound.
ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex);
const ProxyOwner* OwnerOf(const btCollisionObject* object);

// Geometry of a box collider from the scene: centre in world space and
// rotation, half-extents in metres (scale included).
struct BoxPose {
  Vec3 position;
  Quat rotation;
  Vec3 halfExtents;
};
BoxPose BoxPoseOf(const BoxCollider& c);
// The half-extents alone, for a collider whose object has `lossyScale`.
Vec3 HalfExtentsOf(const BoxCollider& c, Vec3 lossyScale);
// A solid collider's box in its body's frame (Bullet bodies carry no scale).
struct LocalPose {
  Vec3 position;
  Quat rotation;
  Vec3 halfExtents;
};
LocalPose PoseInBody(const Rigidbody& rb, const BoxCollider& c);
// Whether a compound child has moved on its body since Bullet last had it
// (beyond the rounding of recomputing it through the scene).
bool ChildMoved(const ColliderRecord& r, const LocalPose& now);

// A Bullet box of the given half-extents (metres) that answers to `record`.
std::unique_ptr<btBoxShape> MakeBoxShape(Vec3 halfExtents, ColliderRecord* record);

}  // namespace platform::physics_detail
