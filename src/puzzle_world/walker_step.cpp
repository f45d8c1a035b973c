/*
 * Supplies the two decisions of a walking step: whether a vehicle blocks the way, by ray or swept
 * box, and which route point comes next.
 */
#include "puzzle_world/walker_step.h"

#include "platform/physics/physics.h"
#include "puzzle_world/collision_matrix.h"

namespace walker {

namespace {
// The tag is tested besides the layer, so a vehicle untagged by a knock-down blocks nobody.
bool isVehicle(const platform::RaycastHit& hit) {
  platform::GameObject* o = hit.gameObject();
  return o && o->CompareTag(puzzle_tags::kDraggable);
}
}  // namespace

bool VehicleAhead(platform::World& world, const platform::Transform* rayPoint,
                  platform::Vec3 boxCentre, platform::Vec3 halfExtents, platform::Quat orientation,
                  platform::Vec3 forward, float distance) {
  // Nothing moves between the two casts: the scene is brought over once.
  platform::CastBatch casts(world, VehicleLayerMask());
  bool ahead = false;
  platform::RaycastHit hit;
  if (rayPoint && casts.Raycast({rayPoint->position(), rayPoint->forward()}, hit, distance))
    ahead = isVehicle(hit);
  if (casts.BoxCast(boxCentre, halfExtents, forward, hit, orientation, distance) && isVehicle(hit))
    ahead = true;
  return ahead;
}

// Both tests can run in one call. With 3 points, 2 becomes 3, turns round and drops back to 2, so
// the index left is inside the route; with one point it stays 0.
void AdvanceTarget(int& current, bool& isMovingReverse, int routePoints) {
  if (current < routePoints && !isMovingReverse) {
    ++current;
    if (current == routePoints) isMovingReverse = true;
  }
  if (current >= 0 && isMovingReverse) {
    --current;
    if (current == 0) isMovingReverse = false;
  }
}

}  // namespace walker
