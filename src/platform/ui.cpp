/*
 * Holds the behaviour of interface controls: state changes that notify listeners, and the layout
 * area left free for content. Controls store their new value before raising the event, so a
 * listener reads the current state. The safe-area code combines the screen's own area with a strip
 * chosen by a mode, which can be set for a whole world.
 */
#include "platform/ui.h"

#include <algorithm>
#include <memory>

#include "platform/world.h"

namespace platform {

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

void Toggle::setIsOn(bool on) {
  // Setting the same state again raises no event, which also ends loops between listeners that set
  // each other.
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Invoke(on);
}

void Slider::setValue(float v) {
  float clamped = std::clamp(v, minValue, maxValue);
  // Compared after clamping: a slider already at its maximum of 10 stays silent when given 12.
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = std::clamp(v, minValue, maxValue);
}

namespace {
// The shared safe-area mode of one world.
struct SafeAreaSimulation {
  SafeAreaLayout::Mode mode = SafeAreaLayout::Mode::None;
};
}  // namespace

SafeAreaLayout::Mode SafeAreaLayout::Sim(const World& world) {
  auto shared = world.shared<SafeAreaSimulation>();
  return shared ? shared->mode : Mode::None;
}

void SafeAreaLayout::SetSim(World& world, Mode mode) {
  world.setShared(std::make_shared<SafeAreaSimulation>(SafeAreaSimulation{mode}));
}

SafeAreaLayout::Mode SafeAreaLayout::effectiveMode() const {
  const Mode shared = Sim(world());
  // A world-wide mode overrides the component's own; None hands the choice back to it.
  return shared != Mode::None ? shared : mode;
}

Vec4 SafeAreaLayout::fittedArea(const Screen& screen) const {
  // At least 1, so an empty screen does not divide by zero.
  const float width = static_cast<float>(std::max(screen.width, 1));
  const float height = static_cast<float>(std::max(screen.height, 1));
  // The device's safe area, as fractions.
  Vec4 area{screen.safeArea.x / width, screen.safeArea.y / height, screen.safeArea.z / width,
            screen.safeArea.w / height};
  const Mode m = effectiveMode();
  if (m == Mode::None) return area;
  const bool tall = screen.height > screen.width;
  const Vec4 strip = m == Mode::AdSpace_Bottom ? (tall ? kAdSpaceBottomTall : kAdSpaceBottomWide)
                                               : (tall ? kAdSpaceTopTall : kAdSpaceTopWide);
  // Clear of the strip: the free band of the mode, within the safe area.
  const float top = std::min(area.y + area.w, strip.y + strip.w);
  const float bottom = std::max(area.y, strip.y);
  area.y = bottom;
  // An area from 0 to 1 and a strip from 0.1 to 1 leave a height of 0.9. Bands that do not overlap
  // give 0, not a negative height.
  area.w = std::max(0.0f, top - bottom);
  if (strip.z > 0) {
    area.x = std::max(area.x, strip.x);
    area.z = std::min(area.z, strip.z);
  }
  return area;
}

}  // namespace platform
