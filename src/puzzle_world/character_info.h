#pragma once
// On every pedestrian template's root: the template's index in the builder's
// pedestrian list and, recorded before the first frame, the route its
// walker (on child 0) walks, for the level capture tool.
#include <cstdint>

#include "platform/component.h"
#include "platform/object.h"
#include "puzzle_world/waypoint_info.h"

class Waypoints;
class Waypoints1;

class CharacterInfo : public platform::Component {
 public:
  int32_t prefabIndex = 0;
  WaypointInfo _waypointInfo;
  platform::Ref<Waypoints> wp;
  platform::Ref<Waypoints1> wp1;

  void Start() override;
};
