/*
 * At start, copies the waypoints of the walker on the first child into a plain route record and
 * keeps a reference to that walker. Without a child or a walker the route stays at its default.
 */
#include "puzzle_world/character_info.h"

#include "platform/game_object.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"

namespace {

template <class Walker>
WaypointInfo recordRoute(const Walker& walker) {
  WaypointInfo info;
  info.waypointsCount = static_cast<int32_t>(walker.waypoints.size());
  for (const auto& point : walker.waypoints) {
    platform::GameObject* p = point.get();
    // A missing point is recorded as zeros, so both arrays still match waypointsCount.
    info.waypointPOSArr.push_back(p ? p->transform().position() : platform::Vec3{0, 0, 0});
    info.waypointROTArr.push_back(p ? p->transform().eulerAngles() : platform::Vec3{0, 0, 0});
  }
  return info;
}

}  // namespace

void CharacterInfo::Start() {
  if (gameObject().childCount() == 0) return;
  platform::GameObject* body = gameObject().child(0);
  // Waypoints is preferred when the body carries both kinds.
  if (auto* w = body->GetComponent<Waypoints>()) {
    wp = w;
    _waypointInfo = recordRoute(*w);
  } else if (auto* w1 = body->GetComponent<Waypoints1>()) {
    wp1 = w1;
    _waypointInfo = recordRoute(*w1);
  }
}
