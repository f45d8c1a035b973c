#pragma once
// A vehicle's outline: flashes red while the hammer waits for its target.
#include "platform/component.h"
#include "platform/highlight.h"
#include "platform/object.h"

class CSHighlighterController : public platform::Component {
 public:
  // Taken from this object, or added to it, when the component is created.
  platform::Ref<platform::OutlineHighlight> h;

  void Awake() override;
  void FlashingON();
  void FlashingOFF();
};
