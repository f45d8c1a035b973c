#pragma once
// Placement of a scene object: local values relative to the parent, world
// values derived through the chain of parents.
#include "platform/math.h"

namespace platform {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition{0, 0, 0};
  Quat localRotation = IdentityQuat();
  Vec3 localScale{1, 1, 1};

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(QuatFromEuler(degrees)); }
  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation); }
  void setLocalEulerAngles(Vec3 degrees) { localRotation = QuatFromEuler(degrees); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }
  // Moves in world space.
  void Translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
  // Turns about the object's own axes by Euler degrees.
  void Rotate(Vec3 degrees) { localRotation = localRotation * QuatFromEuler(degrees); }
  // Turns so that forward points at `target` (world), keeping up as near to +Y as possible.
  void LookAt(Vec3 target);
  // Local-to-world matrix, for the renderer.
  Mat4 localToWorld() const;

 private:
  GameObject& owner_;
};

}  // namespace platform
