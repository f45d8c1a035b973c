/*
 * Keeps an agent's place in the crowd in step with its settings and carries the crowd's movement
 * over to its object. Update joins or leaves the crowd and passes on the target; place, called
 * from outside this class, then copies back the position and turns the object. The id and the
 * surface belong together, and leaveCrowd clears both.
 */
#include "platform/nav/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/nav/nav_mesh_surface.h"
#include "platform/world.h"

namespace platform {
namespace {

// A target marker that moved less than this is not asked for again, metres.
constexpr float kRetargetDistance = 0.1f;
// Below this speed the agent keeps its heading, metres per second.
constexpr float kTurningSpeed = 0.05f;

// Heading about +Y, ignoring height: +Z is 0 degrees and +X is 90.
float yawOf(Vec3 direction) {
  return std::atan2(direction.x, direction.z) * kRadToDeg;
}

// The signed difference from `from` to `to`, degrees in -180..180.
float turnBetween(float from, float to) {
  // From 350 to 10: 200 after the remainder, so 20 and not -340. The next line covers differences
  // below -540, where fmod turns negative.
  float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
  return d < -180 ? d + 360 : d;
}

}  // namespace

bool NavAgent::reachedEndOfPath() const {
  return onCrowd() && requested_ && surface_->crowd()->reachedEnd(id_, endReachedDistance);
}

Vec3 NavAgent::velocity() const {
  return onCrowd() ? surface_->crowd()->velocity(id_) : Vec3{0, 0, 0};
}

void NavAgent::Update() {
  NavMeshSurface* surface = NavMeshSurface::instance(world());
  // An id means something only in the crowd that gave it, so a changed surface forces a fresh
  // join.
  if (onCrowd() && surface_.get() != surface) leaveCrowd();
  if (!canMove || !surface) {
    leaveCrowd();
    return;
  }
  if (!onCrowd()) surface->join(*this);
  if (onCrowd()) followTarget();
}

void NavAgent::OnDisable() {
  leaveCrowd();
}

void NavAgent::followTarget() {
  NavCrowd& crowd = *surface_->crowd();
  GameObject* marker = target.get();
  if (!marker) {
    if (requested_) crowd.clearTarget(id_);
    requested_ = false;
    return;
  }
  const Vec3 at = marker->transform().position();
  // Measured from the last request, not the last frame, so slow drift adds up: at 0.04 m a frame
  // the third frame asks again.
  if (requested_ && glm::distance(at, requestedAt_) < kRetargetDistance) return;
  crowd.setTarget(id_, at);
  requested_ = true;
  requestedAt_ = at;
}

void NavAgent::place(float seconds) {
  if (!onCrowd()) return;
  const NavCrowd& crowd = *surface_->crowd();
  Transform& t = transform();
  t.setPosition(crowd.position(id_));
  const Vec3 v = crowd.velocity(id_);
  if (std::hypot(v.x, v.z) < kTurningSpeed) return;
  const float now = yawOf(t.forward());
  // At 360 degrees per second and 1/60 s the turn is at most 6 degrees. A negative rotationSpeed
  // would swap the clamp's limits, which std::clamp does not allow.
  const float step =
      std::clamp(turnBetween(now, yawOf(v)), -rotationSpeed * seconds, rotationSpeed * seconds);
  t.setRotation(QuatFromEuler({0, now + step, 0}));
}

void NavAgent::leaveCrowd() {
  // The surface is told while id_ is still set. Repeated calls do nothing more, as surface_ is
  // then empty.
  if (NavMeshSurface* s = surface_.get()) s->leave(*this);
  surface_.reset();
  id_ = -1;
  requested_ = false;
}

}  // namespace platform
