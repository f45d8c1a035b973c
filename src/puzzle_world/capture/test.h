#pragma once
// An authoring aid: a box-cast probe that, every frame, sweeps a box along
// a direction in its own axes and logs what it hits first, so a designer
// can check that a lane is clear. Nothing in the game uses it.
#include "platform/component.h"
#include "platform/math.h"

class Test : public platform::Component {
 public:
  // Not read; kept as the probe's authored data.
  platform::Vec3 BoxExtents{1, 1, 1};
  // The sweep, metres, in the probe's local axes: its length is the reach.
  platform::Vec3 direction{0, 0, 5};
  // Full size of the swept box, metres.
  platform::Vec3 extents{0, 0, 0};
  // Offset of the box centre from the probe, world axes, metres.
  platform::Vec3 ofset{0, 0, 0};
  // Not read.
  platform::Vec3 ofset1{0, 0, 0};
  platform::Vec3 ofset2{0, 0, 0};

  void Update() override;
  // `direction` turned from the probe's local axes into world axes.
  platform::Vec3 LocalDirection() const;
  // Editor guide lines of the box swept from p1 to p2. There is no editor
  // to draw into, headless or windowed, and nothing calls it: it draws nothing.
  void DrawBoxLines(platform::Vec3 p1, platform::Vec3 p2, platform::Vec3 extents,
                    bool boxes = false) const;
};

// The probe's log line is this followed by the hit object's name.
inline constexpr const char* kProbeHitPrefix = "Hit ";
