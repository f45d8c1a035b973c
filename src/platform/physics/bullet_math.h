#pragma once
// Conversions between the engine's glm types and Bullet's, and the filter
// group every Bullet object is added with.
#include <btBulletDynamicsCommon.h>

#include "platform/math.h"

namespace platform::physics_detail {

inline btVector3 ToBt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(Vec3 position, Quat rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

// Bullet's filter groups are not used (the pair filter and the casts' own
// callbacks decide): every object is in every group.
inline constexpr int kGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kMask = btBroadphaseProxy::AllFilter;

}  // namespace platform::physics_detail
