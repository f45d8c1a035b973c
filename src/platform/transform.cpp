/*
 * Derives world placement from local values by walking up the parents on each call. Nothing is
 * cached, so a change to a parent shows in the next read of its children. Setters go the other
 * way, turning a world value into a local one through the parent's current placement.
 */
#include "platform/transform.h"

#include <cmath>

#include "platform/game_object.h"

namespace platform {

namespace {
const Transform* parentOf(const Transform& t) {
  GameObject* p = t.gameObject().parent();
  return p ? &p->transform() : nullptr;
}
// An axis scaled to nearly zero cannot be inverted; it yields 0 rather than infinity or NaN.
Vec3 safeDivide(Vec3 a, Vec3 b) {
  auto div = [](float x, float y) { return std::fabs(y) < 1e-8f ? 0.0f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

Vec3 Transform::position() const {
  const Transform* p = parentOf(*this);
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parentOf(*this);
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  const Transform* p = parentOf(*this);
  return p ? p->rotation() * localRotation : localRotation;
}

void Transform::setRotation(Quat world) {
  const Transform* p = parentOf(*this);
  // Normalising keeps rounding errors from building up over repeated sets.
  localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parentOf(*this);
  return p ? p->lossyScale() * localScale : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return position() + rotation() * (lossyScale() * local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes TransformPoint in reverse order: position, rotation, then scale.
  return safeDivide(glm::inverse(rotation()) * (world - position()), lossyScale());
}

void Transform::LookAt(Vec3 target) {
  Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  // Yaw about +Y, then pitch about the new right axis.
  float yaw = std::atan2(dir.x, dir.z);
  // The clamp guards asin against rounding just past 1. A target straight above gives a pitch of
  // -90 degrees.
  float pitch = -std::asin(std::fmax(-1.0f, std::fmin(1.0f, dir.y)));
  setRotation(QuatFromEuler({pitch * kRadToDeg, yaw * kRadToDeg, 0}));
}

Mat4 Transform::localToWorld() const {
  // Scaling the rotation's columns applies scale before rotation, as TransformPoint does.
  Mat4 m = glm::mat4_cast(rotation());
  Vec3 s = lossyScale();
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vec4(position(), 1);
  return m;
}

}  // namespace platform
