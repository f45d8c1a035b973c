#pragma once
// The physics world of one platform::World: a Bullet dynamics world, the
// records of every enabled collider and rigid body, and the fixed step that
// brings the scene over, steps, writes dynamic bodies back and reports.
//
// Made on first use and kept in the World's shared objects, which outlive
// every scene object, so bodies can leave it from OnDisable/OnDestroy.
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/physics/contact_tracker.h"
#include "platform/physics/layer_matrix.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_records.h"
#include "platform/physics/scene_snapshot.h"
#include "platform/world.h"

namespace platform {

class PhysicsWorld final : public FixedStepHook {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world's physics, made and hooked into the fixed step on first use.
  static PhysicsWorld& of(World& world);
  // The world's physics if it was made already.
  static PhysicsWorld* find(const World& world);

  // --- the components' registrations ---
  // A collider's place in the report order: the order colliders were created.
  static uint64_t orderOf(const Collider& c) { return c.physicsOrder_; }
  void colliderCreated(Collider& c);
  void colliderEnabled(BoxCollider& c);
  void colliderDisabled(BoxCollider& c);
  void bodyCreated(Rigidbody& rb);
  void bodyEnabled(Rigidbody& rb);
  void bodyDisabled(Rigidbody& rb);
  // The Bullet body of an enabled Rigidbody, brought up to date first (that
  // body alone, with its colliders: made, rebuilt, switched kinematic or
  // dynamic, settings, a pose set by hand); null while it is not in the world.
  // Called for every velocity read or write, so it leaves the rest of the
  // scene to the next step or cast.
  btRigidBody* bulletBody(const Rigidbody& rb);

  // --- stepping ---
  void simulate(float seconds) override;
  // Brings Bullet in line with the scene without stepping: new, removed and
  // switched components, hand-moved objects. `full` also looks for changed
  // layers, trigger flags and parents (done before a step whenever the
  // snapshot cannot tell what changed).
  void prepare(bool full = false);
  // The same as prepare(), but it first compares the scene with the snapshot
  // of what Bullet was last given and brings over only the objects that
  // moved since (done before every cast and step: most find little changed).
  void prepareIfChanged();
  // prepareIfChanged() for a cast on the layers of `layerMask`: what the cast
  // cannot see (triggers, other layers) is left to the next step or cast.
  void prepareForCast(int layerMask);

  bool autoSimulation() const { return autoSimulation_; }
  void setAutoSimulation(bool on) { autoSimulation_ = on; }
  Vec3 gravity() const;
  void setGravity(Vec3 g);
  const physics_detail::LayerMatrix& layers() const { return layers_; }
  void setIgnoreLayerCollision(int layerA, int layerB, bool ignore);

  // --- queries (see Physics::Raycast / BoxCast) ---
  // A cast that goes ahead brings the scene over first unless `prepared`
  // says it was already for this mask with nothing moved since (CastBatch),
  // and sets it.
  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool& prepared);
  bool boxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, RaycastHit& hit, Quat orientation,
               float maxDistance, int layerMask, bool& prepared);

  size_t colliderCount() const { return colliders_.size(); }
  size_t bodyCount() const { return bodies_.size(); }
  // Collider pairs touching after the last step.
  size_t touchingPairs() const { return contacts_.pairCount(); }
  btDiscreteDynamicsWorld& bullet() { return *dynamics_; }

 private:
  using ColliderRecord = physics_detail::ColliderRecord;
  using BodyRecord = physics_detail::BodyRecord;

  // scene_sync.cpp: colliders' places, their own objects, body rebuilds.
  void syncStructure();
  // Gives every collider the place in Bullet its body, trigger flag and
  // layer ask for (a record whose place changed is detached and attached).
  void placeColliders();
  physics_detail::Placement desiredPlacement(const ColliderRecord& r) const;
  void detach(ColliderRecord& r);
  void attach(ColliderRecord& r);
  void addOwnObject(ColliderRecord& r);
  void removeOwnObject(ColliderRecord& r);
  void syncOwnObjectPose(ColliderRecord& r);
  void rebuildBody(BodyRecord& b);
  void removeBody(BodyRecord& b);
  // Records the scene as Bullet has it now (see SceneSnapshot).
  void takeSnapshot();
  // prepareIfChanged(); `beforeStep` also brings over changed trigger flags
  // and layers, as prepare(true) does.
  // With `castMask`, only what a cast on those layers sees.
  void syncChanges(bool beforeStep, std::optional<uint32_t> castMask = std::nullopt);
  // body_sync.cpp: bodies' settings and poses, and writing them back.
  void syncBody(BodyRecord& b);
  void switchMode(BodyRecord& b);
  void applyBodySettings(BodyRecord& b, bool modeChanged);
  void applyConstraints(BodyRecord& b);
  bool settingsDiffer(const BodyRecord& b) const;
  void syncBodyPose(BodyRecord& b);
  void syncCompoundChildren(BodyRecord& b);
  void rememberPosesBeforeStep();
  void writeBackDynamicBodies();
  void clampLocks(BodyRecord& b);

  World& world_;
  bool autoSimulation_ = true;
  bool structureDirty_ = true;
  bool refilterAll_ = false;
  uint64_t nextOrder_ = 1;
  physics_detail::LayerMatrix layers_;

  // Bullet, in construction order (destroyed in reverse).
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  // Records by creation order, so every pass over them runs in a fixed order.
  std::map<uint64_t, std::unique_ptr<ColliderRecord>> colliders_;
  std::map<uint64_t, std::unique_ptr<BodyRecord>> bodies_;
  std::unordered_map<const BoxCollider*, ColliderRecord*> colliderIndex_;
  std::unordered_map<const Rigidbody*, BodyRecord*> bodyIndex_;
  physics_detail::ContactTracker contacts_;
  // The scene as Bullet was last given it (by the sync before a step or a cast).
  physics_detail::SceneSnapshot snapshot_;
  // Scratch of prepareIfChanged(): places in the snapshot that moved.
  std::vector<size_t> movedOwners_;
};

}  // namespace platform
