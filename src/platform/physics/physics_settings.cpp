// Physics:: entry points of the game: casts and world settings.
#include "platform/physics/physics_world.h"

namespace platform::Physics {

bool Raycast(World& world, const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  // The flag starts false on every call, so each cast that goes ahead brings the scene over first;
  // CastBatch keeps its flag between casts instead.
  bool prepared = false;
  return PhysicsWorld::of(world).raycast(ray, hit, maxDistance, layerMask, prepared);
}

bool BoxCast(World& world, Vec3 center, Vec3 halfExtents, Vec3 direction, RaycastHit& hit,
             Quat orientation, float maxDistance, int layerMask) {
  bool prepared = false;
  return PhysicsWorld::of(world).boxCast(center, halfExtents, direction, hit, orientation,
                                         maxDistance, layerMask, prepared);
}

// While this is off, simulate() returns at once, so no step runs and no reports go out.
void SetAutoSimulation(World& world, bool on) {
  PhysicsWorld::of(world).setAutoSimulation(on);
}
bool AutoSimulation(World& world) {
  return PhysicsWorld::of(world).autoSimulation();
}

// Setting a pair to what it already is does nothing; a real change makes every object be filtered
// afresh at a later sync.
void IgnoreLayerCollision(World& world, int layerA, int layerB, bool ignore) {
  PhysicsWorld::of(world).setIgnoreLayerCollision(layerA, layerB, ignore);
}

bool GetIgnoreLayerCollision(World& world, int layerA, int layerB) {
  // The matrix answers whether two layers collide, the opposite of what is asked here.
  return !PhysicsWorld::of(world).layers().collide(layerA, layerB);
}

Vec3 Gravity(World& world) {
  return PhysicsWorld::of(world).gravity();
}
void SetGravity(World& world, Vec3 g) {
  PhysicsWorld::of(world).setGravity(g);
}

}  // namespace platform::Physics

namespace platform {

CastBatch::CastBatch(World& world, int layerMask)
    : physics_(PhysicsWorld::of(world)), layerMask_(layerMask) {}

bool CastBatch::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  // Once a cast has set prepared_, later casts of the batch skip the sync, so an object moved in
  // between is still found at its old place.
  return physics_.raycast(ray, hit, maxDistance, layerMask_, prepared_);
}

bool CastBatch::BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, RaycastHit& hit,
                        Quat orientation, float maxDistance) {
  return physics_.boxCast(center, halfExtents, direction, hit, orientation, maxDistance, layerMask_,
                          prepared_);
}

GameObject* RaycastHit::gameObject() const {
  return collider ? &collider->gameObject() : nullptr;
}

}  // namespace platform
