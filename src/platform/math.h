#pragma once
// Vector maths for the engine and the game: glm underneath, with the engine's
// conventions: +Y up, +Z forward, +X right; Euler angles in degrees applied
// Z first, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};

inline Quat IdentityQuat() {
  return Quat(1, 0, 0, 0);
}

// Rotation from Euler degrees (x, y, z), applied z, then x, then y.
Quat QuatFromEuler(Vec3 degrees);
// Euler degrees of a rotation, each in [0, 360).
Vec3 EulerFromQuat(Quat q);
// Angle in degrees normalised to [0, 360).
float WrapDegrees(float degrees);
// Smallest angle between two rotations, in degrees.
float AngleBetween(Quat a, Quat b);

// RGBA colour, components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Color white() { return {1, 1, 1, 1}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color red() { return {1, 0, 0, 1}; }
  static Color green() { return {0, 1, 0, 1}; }
  static Color clear() { return {0, 0, 0, 0}; }
};

Color Lerp(Color a, Color b, float t);

}  // namespace platform
