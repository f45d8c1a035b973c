#pragma once
// A pedestrian's route painted on the lot, so that a player sees from above
// where it walks: zebra bars along each leg from route point to route
// point, reaching a little past the ends, or a patch where a pedestrian
// stands on a single point. Laid once, before the first frame, from the
// route the builder gave the walker on child 0.
#include "platform/component.h"
#include "platform/math.h"

class RoutePaint : public platform::Component {
 public:
  // Width of the painted way, and how far it reaches past each end, metres.
  float width = 1.6f;
  float overhang = 1.0f;
  platform::Color color{1, 1, 1, 1};

  void Start() override;
};
