#include "platform/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/report_delivery.h"

namespace platform {
namespace {
using physics_detail::BodyRecord;
using physics_detail::ColliderRecord;
using physics_detail::PairKind;
using physics_detail::PairSide;
using physics_detail::ProxyOwner;

// Standard gravity, m/s^2.
constexpr float kGravity = 9.81f;

// Bullet's pools of contact manifolds and pair algorithms, in entries: its
// defaults (4096 each, about 4.4 MB a world) are sized for far larger scenes
// than a lot with a few dozen touching pairs. Past a pool's end Bullet takes
// memory from the heap, so a busier scene only costs an allocation per pair.
constexpr int kManifoldPool = 256;
constexpr int kAlgorithmPool = 256;

btDefaultCollisionConstructionInfo poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
  return info;
}

PairSide sideOf(const ProxyOwner& owner) {
  return owner.collider ? owner.collider->side() : owner.body->side();
}

// Decides in the broadphase which pairs Bullet looks at, by the reporting
// rules and the layer matrix; this replaces Bullet's own filter groups, which
// would drop every kinematic-static pair (a kinematic body moved by code
// must still enter a static trigger zone).
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const physics_detail::LayerMatrix& layers) : layers_(layers) {}

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                               btBroadphaseProxy* proxy1) const override {
    const ProxyOwner* a =
        physics_detail::OwnerOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
    const ProxyOwner* b =
        physics_detail::OwnerOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b) return false;
    return physics_detail::Classify(sideOf(*a), sideOf(*b), layers_) != PairKind::None;
  }

 private:
  const physics_detail::LayerMatrix& layers_;
};

// Bullet asks this for every child of a compound body against the other
// side: colliders of one body may sit on objects of different layers.
bool childPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
  const auto* a = static_cast<const ColliderRecord*>(shape0->getUserPointer());
  const auto* b = static_cast<const ColliderRecord*>(shape1->getUserPointer());
  if (!a || !b || !a->layers) return true;
  return a->layers->collide(a->placement.layer, b->placement.layer);
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>(poolSizes());
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                        solver_.get(), configuration_.get());
  dynamics_->setGravity(btVector3(0, -kGravity, 0));
  // By default every step recomputes the bounds of every object, static ones
  // included (most of a lot); only awake objects need it, and a static box is
  // given its new bounds when the scene moves it (see addOwnObject).
  dynamics_->setForceUpdateAllAabbs(false);
  filter_ = std::make_unique<PairFilter>(layers_);
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Bullet keeps these two as process-wide hooks; the function only reads
  // the records it is handed, so every world can share it.
  gCompoundChildShapePairCallback = &childPairAllowed;
  gCompoundCompoundChildShapePairCallback = &childPairAllowed;
}

PhysicsWorld::~PhysicsWorld() {
  // Components may be gone already: touch only the Bullet objects.
  for (auto& [order, r] : colliders_) removeOwnObject(*r);
  for (auto& [order, b] : bodies_) removeBody(*b);
  world_.setFixedStepHook(nullptr);
}

PhysicsWorld& PhysicsWorld::of(World& world) {
  std::shared_ptr<PhysicsWorld> physics = world.shared<PhysicsWorld>();
  if (!physics) {
    physics = std::make_shared<PhysicsWorld>(world);
    world.setShared(physics);
    world.setFixedStepHook(physics.get());
  }
  return *physics;
}

PhysicsWorld* PhysicsWorld::find(const World& world) {
  return world.shared<PhysicsWorld>().get();
}

// ---------------------------------------------------------------- registrations

void PhysicsWorld::colliderCreated(Collider& c) {
  if (c.physicsOrder_ == 0) c.physicsOrder_ = nextOrder_++;
}

void PhysicsWorld::colliderEnabled(BoxCollider& c) {
  if (colliderIndex_.contains(&c)) return;
  colliderCreated(c);
  auto record = std::make_unique<ColliderRecord>(c);
  record->layers = &layers_;
  colliderIndex_[&c] = record.get();
  colliders_[c.physicsOrder_] = std::move(record);
  structureDirty_ = true;
}

void PhysicsWorld::colliderDisabled(BoxCollider& c) {
  auto it = colliderIndex_.find(&c);
  if (it == colliderIndex_.end()) return;
  ColliderRecord* r = it->second;
  if (r->placed) detach(*r);
  colliderIndex_.erase(it);
  colliders_.erase(c.physicsOrder_);
  structureDirty_ = true;
}

void PhysicsWorld::bodyCreated(Rigidbody& rb) {
  if (rb.physicsOrder_ == 0) rb.physicsOrder_ = nextOrder_++;
}

void PhysicsWorld::bodyEnabled(Rigidbody& rb) {
  if (bodyIndex_.contains(&rb)) return;
  bodyCreated(rb);
  auto record = std::make_unique<BodyRecord>(rb);
  bodyIndex_[&rb] = record.get();
  bodies_[rb.physicsOrder_] = std::move(record);
  structureDirty_ = true;
}

void PhysicsWorld::bodyDisabled(Rigidbody& rb) {
  auto it = bodyIndex_.find(&rb);
  if (it == bodyIndex_.end()) return;
  BodyRecord* b = it->second;
  // Its colliders find their new place (static, or an outer body) on the next sync.
  for (auto& [order, r] : colliders_)
    if (r->placed && r->placement.body == b) detach(*r);
  removeBody(*b);
  bodyIndex_.erase(it);
  bodies_.erase(rb.physicsOrder_);
  structureDirty_ = true;
}

btRigidBody* PhysicsWorld::bulletBody(const Rigidbody& rb) {
  // New or removed colliders decide which boxes the body is made of.
  if (structureDirty_ || refilterAll_) syncStructure();
  auto it = bodyIndex_.find(&rb);
  if (it == bodyIndex_.end()) return nullptr;
  BodyRecord& b = *it->second;
  // A switch to dynamic made this frame is applied now, not at the step,
  // so a velocity set right after it is not cleared by the switch.
  syncBody(b);
  return b.inWorld ? b.body.get() : nullptr;
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::simulate(float seconds) {
  if (!autoSimulation_) return;
  syncChanges(true);
  rememberPosesBeforeStep();
  // One step of exactly `seconds`: the world's fixed step does the sub-stepping.
  dynamics_->stepSimulation(seconds, 0, seconds);
  writeBackDynamicBodies();
  // The snapshot stays as Bullet was given the scene: the dynamic bodies just
  // written back differ from it, so the next sync visits them (finding them
  // in place) and brings over what hangs beneath them.
  // Collected first, delivered after: reports may change the world.
  const auto reports = contacts_.update(*dispatcher_, layers_);
  physics_detail::DeliverReports(reports);
}

// ---------------------------------------------------------------- settings

Vec3 PhysicsWorld::gravity() const {
  return physics_detail::FromBt(dynamics_->getGravity());
}

void PhysicsWorld::setGravity(Vec3 g) {
  dynamics_->setGravity(physics_detail::ToBt(g));
  // Bodies that ignore gravity keep none.
  for (auto& [order, b] : bodies_)
    if (!b->rigidbody->useGravity) b->body->setGravity(btVector3(0, 0, 0));
}

void PhysicsWorld::setIgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layers_.collide(layerA, layerB) == !ignore) return;
  layers_.setIgnore(layerA, layerB, ignore);
  // Bullet keeps the pairs it found; every object is filtered afresh.
  refilterAll_ = true;
}

}  // namespace platform
