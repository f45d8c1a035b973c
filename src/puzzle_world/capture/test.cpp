/*
 * Each frame sweeps a box from the probe's offset position and logs the first object hit; a miss
 * logs nothing.
 */
#include "puzzle_world/capture/test.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/physics.h"

void Test::Update() {
  const platform::Vec3 sweep = LocalDirection();
  platform::RaycastHit hit;
  const platform::Transform& t = transform();
  // The full size is halved for the cast. An unscaled `direction` of (0, 0, 5) reaches 5 metres.
  if (!platform::Physics::BoxCast(world(), t.position() + ofset, extents * 0.5f, sweep, hit,
                                  t.rotation(), glm::length(sweep)))
    return;
  if (platform::GameObject* o = hit.gameObject()) platform::Debug::Log(kProbeHitPrefix + o->name);
}

platform::Vec3 Test::LocalDirection() const {
  return transform().TransformDirection(direction);
}

void Test::DrawBoxLines(platform::Vec3, platform::Vec3, platform::Vec3, bool) const {}
