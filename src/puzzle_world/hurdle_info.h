#pragma once
// Marker on every barrier template: the template's own index in the
// builder's barrier list, recorded by the level capture tool.
#include <cstdint>

#include "platform/component.h"

class HurdleInfo : public platform::Component {
 public:
  int32_t prefabIndex = 0;
};
