// Ray and box casts against the solid colliders of the scene.
#include <algorithm>
#include <utility>

#include "platform/game_object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {
using physics_detail::ColliderRecord;
using physics_detail::FromBt;
using physics_detail::ProxyOwner;
using physics_detail::ToBt;

// How far an "unlimited" cast reaches, metres: far beyond any scene, yet short
// enough that Bullet's hit fraction still resolves well under a millimetre.
constexpr float kReach = 10000.0f;
// Margin of a swept box, metres.
constexpr float kCastMargin = 0.001f;

// Triggers are never seen, so a tap on a body is not swallowed by the
// trigger zones around it. The collider's own flag and layer are read as they are
// now, so a change made this frame already counts.
bool accepts(const ColliderRecord& r, int layerMask) {
  const BoxCollider& c = *r.collider;
  return !c.isTrigger &&
         (static_cast<uint32_t>(layerMask) & physics_detail::LayerBit(c.gameObject().layer)) != 0;
}

bool objectMaySee(const btBroadphaseProxy* proxy, int layerMask) {
  const ProxyOwner* o =
      physics_detail::OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!o) return false;
  if (o->collider) return accepts(*o->collider, layerMask);
  if (!o->body) return false;
  // A body is worth the exact test only if one of its solid boxes could be
  // reported (its children are judged one by one again on a hit): a walker's
  // cast starts inside its own body, whose boxes are on no layer it looks for.
  return std::ranges::any_of(o->body->solids,
                             [&](const ColliderRecord* r) { return accepts(*r, layerMask); });
}

int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

class NearestSolidRay : public btCollisionWorld::RayResultCallback {
 public:
  explicit NearestSolidRay(int layerMask) : layerMask_(layerMask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return objectMaySee(proxy, layerMask_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    ColliderRecord* c =
        physics_detail::ColliderOf(r.m_collisionObject, childIndexOf(r.m_localShapeInfo));
    if (!c || !accepts(*c, layerMask_) || r.m_hitFraction >= m_closestHitFraction)
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hit = c;
    normal = normalInWorld
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }

  ColliderRecord* hit = nullptr;
  btVector3 normal{0, 0, 0};

 private:
  int layerMask_;
};

class NearestSolidSweep : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit NearestSolidSweep(int layerMask) : layerMask_(layerMask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return objectMaySee(proxy, layerMask_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    ColliderRecord* c =
        physics_detail::ColliderOf(r.m_hitCollisionObject, childIndexOf(r.m_localShapeInfo));
    if (!c || !accepts(*c, layerMask_) || r.m_hitFraction >= m_closestHitFraction)
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit = c;
    point = r.m_hitPointLocal;
    normal = normalInWorld
                 ? r.m_hitNormalLocal
                 : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }

  ColliderRecord* hit = nullptr;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};

 private:
  int layerMask_;
};

// Solid colliders the box already overlaps where it starts; the one made
// first wins, so the answer does not hang on Bullet's traversal order.
class FirstOverlap : public btCollisionWorld::ContactResultCallback {
 public:
  FirstOverlap(const btCollisionObject& probe, int layerMask)
      : probe_(probe), layerMask_(layerMask) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return objectMaySee(proxy, layerMask_);
  }

  btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* wrap0, int,
                           int index0, const btCollisionObjectWrapper* wrap1, int,
                           int index1) override {
    if (p.getDistance() > 0) return 0;
    const bool probeFirst = wrap0->getCollisionObject() == &probe_;
    const btCollisionObject* other =
        probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    ColliderRecord* c = physics_detail::ColliderOf(other, probeFirst ? index1 : index0);
    if (!c || !accepts(*c, layerMask_) || (hit && hit->order() <= c->order())) return 0;
    hit = c;
    // Bullet's normal points from body 1 towards body 0; ours from the
    // collider towards the box.
    normal = probeFirst ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
    point = probeFirst ? p.getPositionWorldOnB() : p.getPositionWorldOnA();
    return 0;
  }

  ColliderRecord* hit = nullptr;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};

 private:
  const btCollisionObject& probe_;
  int layerMask_;
};

Vec3 unitNormal(const btVector3& n, Vec3 fallback) {
  return n.length2() > 1e-12f ? FromBt(n.normalized()) : fallback;
}

}  // namespace

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           bool& prepared) {
  const float length = glm::length(ray.direction);
  if (!(length > 0) || !(maxDistance > 0)) return false;
  if (!std::exchange(prepared, true)) prepareForCast(layerMask);
  const Vec3 direction = ray.direction / length;
  const float reach = std::min(maxDistance, kReach);
  NearestSolidRay nearest(layerMask);
  dynamics_->rayTest(ToBt(ray.origin), ToBt(ray.origin + direction * reach), nearest);
  if (!nearest.hit) return false;
  hit.distance = nearest.m_closestHitFraction * reach;
  hit.point = ray.origin + direction * hit.distance;
  hit.normal = unitNormal(nearest.normal, -direction);
  hit.collider = nearest.hit->collider;
  return true;
}

bool PhysicsWorld::boxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, RaycastHit& hit,
                           Quat orientation, float maxDistance, int layerMask, bool& prepared) {
  const float length = glm::length(direction);
  if (!(length > 0) || !(maxDistance > 0)) return false;
  if (!std::exchange(prepared, true)) prepareForCast(layerMask);
  const Vec3 unit = direction / length;
  const float reach = std::min(maxDistance, kReach);
  auto shape = physics_detail::MakeBoxShape(glm::abs(halfExtents), nullptr);
  // Casts round the box's corners by its margin: keep it small.
  shape->setMargin(std::min(shape->getMargin(), kCastMargin));
  const Quat turn = glm::normalize(orientation);

  // Bullet's sweep misses what the box starts deep inside: look first.
  btCollisionObject probe;
  probe.setCollisionShape(shape.get());
  probe.setWorldTransform(ToBt(center, turn));
  FirstOverlap overlap(probe, layerMask);
  dynamics_->contactTest(&probe, overlap);
  if (overlap.hit) {
    hit.distance = 0;
    hit.point = FromBt(overlap.point);
    hit.normal = unitNormal(overlap.normal, -unit);
    hit.collider = overlap.hit->collider;
    return true;
  }

  NearestSolidSweep nearest(layerMask);
  dynamics_->convexSweepTest(shape.get(), ToBt(center, turn), ToBt(center + unit * reach, turn),
                             nearest);
  if (!nearest.hit) return false;
  // A sweep that starts touching reports fraction 0: a hit at distance 0.
  hit.distance = nearest.m_closestHitFraction * reach;
  hit.point = FromBt(nearest.point);
  hit.normal = unitNormal(nearest.normal, -unit);
  hit.collider = nearest.hit->collider;
  return true;
}

}  // namespace platform
