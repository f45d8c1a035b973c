/*
 * Builds a camera's view and projection matrices, converts between screen points and the world,
 * and times particle systems. ScreenPointToRay and WorldToScreenPoint repeat the projection by
 * hand instead of using the matrices, so a change to the lens, field of view or orthographic size
 * must be made in all three places.
 */
#include "platform/render.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"
#include "platform/world.h"

namespace platform {

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  Vec3 eye = t.position();
  // The engine looks along +Z; the view matrix maps it onto -Z as GL expects,
  // mirrored in X so that +X stays to the right on screen.
  Mat4 look = glm::lookAt(eye, eye + t.forward(), t.up());
  // The scale stands on the left, so it mirrors X after the move into view space. A mirror also
  // reverses the winding of triangles.
  return glm::scale(Mat4(1), Vec3{-1, 1, 1}) * look;
}

Mat4 Camera::projectionMatrix(float aspect) const {
  Mat4 lens(1);
  lens[0][0] = lens[1][1] = lensZoom;
  // The fourth column is multiplied by clip w, so after the divide the shift is the same at every
  // depth: 0.5 with zoom 2 and shift 0.1 becomes 1.1.
  lens[3][0] = lensShift.x;
  lens[3][1] = lensShift.y;
  if (orthographic) {
    // orthographicSize is half the visible height; the width follows from the aspect.
    float h = orthographicSize, w = h * aspect;
    return lens * glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return lens * glm::perspective(fieldOfView * kDegToRad, aspect, nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Screen& s = world().screen();
  float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
  // Normalised device coordinates -1..1, +Y up.
  float nx = 2.0f * screen.x / static_cast<float>(s.width) - 1.0f;
  float ny = 2.0f * screen.y / static_cast<float>(s.height) - 1.0f;
  // Undoes the lens in reverse order, shift before zoom: (1.1 - 0.1) / 2 is 0.5 again.
  nx = (nx - lensShift.x) / lensZoom;
  ny = (ny - lensShift.y) / lensZoom;
  const Transform& t = transform();
  if (orthographic) {
    // Orthographic rays are parallel, so the pixel moves the origin and not the direction.
    Vec3 origin = t.position() + t.right() * (nx * orthographicSize * aspect) +
                  t.up() * (ny * orthographicSize);
    return {origin, t.forward()};
  }
  float tanHalf = std::tan(fieldOfView * kDegToRad / 2);
  // A point on the plane one unit ahead, where half the view is tanHalf high; the screen centre
  // gives forward itself.
  Vec3 dir = t.forward() + t.right() * (nx * tanHalf * aspect) + t.up() * (ny * tanHalf);
  return {t.position(), glm::normalize(dir)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Screen& s = this->world().screen();
  // Normalised lens coordinates to pixels, origin bottom-left.
  auto toScreen = [&](Vec2 n, float depth) {
    n = n * lensZoom + lensShift;
    return Vec3{(n.x + 1) / 2 * s.width, (n.y + 1) / 2 * s.height, depth};
  };
  float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
  const Transform& t = transform();
  // Into the camera's own axes, with z as the distance ahead. The camera's scale plays no part.
  Vec3 local = glm::inverse(t.rotation()) * (world - t.position());
  if (orthographic) {
    float nx = local.x / (orthographicSize * aspect), ny = local.y / orthographicSize;
    return toScreen({nx, ny}, local.z);
  }
  float tanHalf = std::tan(fieldOfView * kDegToRad / 2);
  // At or behind the eye the divisions below would fail or mirror the point, so callers must check
  // the depth before using x and y.
  if (local.z <= 1e-6f) return {0, 0, local.z};
  float nx = local.x / (local.z * tanHalf * aspect);
  float ny = local.y / (local.z * tanHalf);
  return toScreen({nx, ny}, local.z);
}

Camera* Camera::main(World& world) {
  for (auto* o : world.FindGameObjectsWithTag("MainCamera"))
    if (auto* c = o->GetComponent<Camera>(); c && c->enabled()) return c;
  return nullptr;
}

void ParticleSystem::Play() {
  playing_ = true;
  ++plays_;
  startedAt_ = world().time().time;
}

bool ParticleSystem::isPlaying() const {
  if (!playing_) return false;
  // The end is worked out on each call: started at 10 with duration 2, it plays at 11.9 and no
  // longer at 12.
  return loop || world().time().time < startedAt_ + duration;
}

}  // namespace platform
