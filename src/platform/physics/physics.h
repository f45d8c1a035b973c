#pragma once
// Rigid-body physics for scene objects, on Bullet. Components:
//   Rigidbody    - makes its object a kinematic or dynamic body;
//   BoxCollider  - a solid box or a trigger volume (isTrigger).
// An object with colliders and no Rigidbody is static. A collider belongs to
// the nearest enabled Rigidbody on its object or an ancestor (one body, many
// boxes); otherwise it is static.
//
// The physics world of a World is made on first use and steps once per
// fixed step (0.02 s) after the components' FixedUpdate; contact and trigger
// reports of the step are then delivered to the components of both objects
// (OnCollisionEnter/Stay/Exit, OnTriggerEnter/Stay/Exit), in a fixed order.
//
// Reports follow the engine's rules: solid contacts need a dynamic body on
// at least one side; trigger overlaps need a rigid body (kinematic or
// dynamic) on at least one side; layers set not to collide give neither.
//
// How reports are delivered:
//   - pair by pair, in the order the two colliders were created (the pair
//     with the earliest-made collider first), and within a pair first to the
//     side of the earlier-made collider;
//   - a side is every component of the collider's object (enabled or not)
//     and, when the collider belongs to a body on another object, every
//     component of that object too; objects inactive in the hierarchy hear
//     nothing;
//   - touching means exact box contact (within 1 cm), not bounding boxes;
//   - a collider switched off, deactivated or moved to an ignored layer ends
//     its pairs with the next step's reports (exit); a pair whose collider
//     was destroyed ends silently, as there is nothing left to name;
//   - reports are gathered first and handed out after the step, so a
//     component may destroy objects, switch colliders or change bodies from
//     inside one.
// The scene is read afresh before every step and every cast: objects moved,
// scaled, re-parented, re-layered or switched by code count at once. A
// dynamic body the code moved by hand is teleported there, keeping its speed.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render.h"

namespace platform {

class World;
class Rigidbody;
class PhysicsWorld;

// Per-axis locks, as bit flags.
namespace RigidbodyConstraints {
inline constexpr unsigned None = 0;
inline constexpr unsigned FreezePositionX = 1u << 1;
inline constexpr unsigned FreezePositionY = 1u << 2;
inline constexpr unsigned FreezePositionZ = 1u << 3;
inline constexpr unsigned FreezeRotationX = 1u << 4;
inline constexpr unsigned FreezeRotationY = 1u << 5;
inline constexpr unsigned FreezeRotationZ = 1u << 6;
inline constexpr unsigned FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr unsigned FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr unsigned FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Collider : public Component {
 public:
  bool isTrigger = false;
  // The rigid body on this object or the nearest ancestor, if any (a
  // disabled Rigidbody does not count).
  Rigidbody* attachedRigidbody() const;

 private:
  friend class PhysicsWorld;
  // Place in the report order: colliders count in the order they were created.
  uint64_t physicsOrder_ = 0;
  // attachedRigidbody() as last found, while the world's hierarchy version
  // is the one it was found at (asked for every collider before every step).
  mutable Rigidbody* foundBody_ = nullptr;
  mutable uint64_t foundAt_ = ~uint64_t{0};
};

class BoxCollider : public Collider {
 public:
  // Centre and full size in the object's local space, metres.
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

class Rigidbody : public Component {
 public:
  float mass = 1;
  bool useGravity = true;
  float drag = 0;
  float angularDrag = 0.05f;

  bool isKinematic() const { return kinematic_; }
  // Switching keeps the body where the scene has it and starts it at rest.
  void setKinematic(bool kinematic);
  // Metres per second, world space. No effect on a kinematic body, whose
  // velocity reads zero: it goes where code puts it. Locked axes read zero.
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  // Radians per second, world space.
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 v);
  // RigidbodyConstraints flags; locks are in world axes.
  unsigned constraints() const { return constraints_; }
  void setConstraints(unsigned flags);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  bool kinematic_ = false;
  unsigned constraints_ = RigidbodyConstraints::None;
  uint64_t physicsOrder_ = 0;
};

struct ContactPoint {
  // World space, metres; the normal points from the other collider towards
  // the receiving one.
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
};

// What a component receives about a solid contact; "other" is the far side:
// its collider's object, the collider, its rigid body (null when static).
// relativeVelocity is the other side's velocity minus the receiver's, m/s.
// On exit, contacts is empty.
struct Collision {
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  std::vector<ContactPoint> contacts;
  Vec3 relativeVelocity{0, 0, 0};
};

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  GameObject* gameObject() const;
};

namespace Physics {
inline constexpr float kInfinity = 1e30f;

// Nearest solid collider along the ray (trigger volumes are not seen, so a
// tap on a body is never swallowed by the trigger zones around it). A box the
// ray starts inside is not seen either. Distances in metres; "unlimited"
// reaches 10 km.
bool Raycast(World& world, const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
             int layerMask = ~0);
// Sweeps a box of `halfExtents`, turned by `orientation`, from `center`
// along `direction`; nearest solid hit. A box that already overlaps a
// collider where it starts hits it at distance 0.
bool BoxCast(World& world, Vec3 center, Vec3 halfExtents, Vec3 direction, RaycastHit& hit,
             Quat orientation, float maxDistance = kInfinity, int layerMask = ~0);

// The switch for automatic stepping: while off, fixed steps do not move
// bodies or report contacts.
void SetAutoSimulation(World& world, bool on);
bool AutoSimulation(World& world);

// The layer collision matrix: pairs set to ignore have no contact and no
// trigger report. Every pair collides until told otherwise; the game sets
// its own matrix.
void IgnoreLayerCollision(World& world, int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(World& world, int layerA, int layerB);

Vec3 Gravity(World& world);
void SetGravity(World& world, Vec3 g);
}  // namespace Physics

// Casts on one layer mask that nothing moves between (one walker's look
// ahead, say): the scene is brought over into the physics world once, at the
// first of them, instead of being compared anew before each. The answers are
// those of Physics::Raycast and Physics::BoxCast made at the same moments.
class CastBatch {
 public:
  explicit CastBatch(World& world, int layerMask = ~0);
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Physics::kInfinity);
  bool BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, RaycastHit& hit, Quat orientation,
               float maxDistance = Physics::kInfinity);

 private:
  PhysicsWorld& physics_;
  int layerMask_;
  bool prepared_ = false;
};

}  // namespace platform
