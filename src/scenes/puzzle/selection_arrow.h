#pragma once
// The arrow over the vehicle the player holds: a double-headed arrow along
// its axis, lying on its roof, while the press lasts and the vehicle can
// still be commanded, so the player sees which way a swipe will drive it.
#include "platform/component.h"
#include "platform/object.h"

class SelectionArrow : public platform::Component {
 public:
  // The arrow's mesh, child of this object; shown and placed each frame.
  platform::Ref<platform::GameObject> arrow;

  void LateUpdate() override;
};
