#pragma once
// Marker on barrier templates: authored direction flags that nothing reads.
#include "platform/component.h"

class Hurdle : public platform::Component {
 public:
  bool forwardAlongPositiveX = false;
  bool forwardAlongNegativeX = false;
  bool forwardAlongPositiveZ = false;
  bool forwardAlongNegativeZ = false;
};
