#pragma once
// Keeps its object outlined in one colour from its first frame on.
#include "platform/component.h"
#include "platform/math.h"

class ConstantHighlighting : public platform::Component {
 public:
  platform::Color color{0, 1, 1, 1};

  void Start() override;
};
