#pragma once
// Pointer events at screen points, delivered as the windowed loop delivers
// them (the interface's router first, what it leaves to the world's input),
// for headless players and tests that must press what a player presses.
#include <optional>

#include "platform/input.h"
#include "platform/render/ui_layout.h"
#include "platform/render/ui_pointer_router.h"

namespace platform {

class ScreenPointer {
 public:
  // Sets the world's screen to `width` x `height` pixels, as a window would.
  ScreenPointer(World& world, int width, int height);

  CanvasScale canvas() const;
  // `e` in screen pixels, origin bottom-left.
  void deliver(const PointerEvent& e);
  void press(Vec2 at) { deliver({PointerEvent::Kind::Press, at, 0}); }
  void move(Vec2 at) { deliver({PointerEvent::Kind::Move, at, 0}); }
  void release(Vec2 at) { deliver({PointerEvent::Kind::Release, at, 0}); }
  // Where `object`'s widget sits on the screen now, pixels; none when it is
  // not laid out (inactive, or no widget).
  std::optional<UiRect> screenRect(const GameObject& object) const;
  // Forgets a gesture in progress, as the window does on a scene change.
  void reset() { router_.reset(); }

 private:
  World& world_;
  UiPointerRouter router_;
};

}  // namespace platform
