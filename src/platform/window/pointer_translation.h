#pragma once
// Window input in the engine's terms: mouse and finger positions in screen
// pixels with the origin at the bottom-left, touches with small finger ids,
// and the first finger down acting also as the primary pointer (button 0),
// so that swipes work the same on a touch screen.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/input.h"

namespace platform {

// Window points (origin top-left, as the window system reports them) to
// screen pixels (origin bottom-left) on a drawable that may be denser
// (high-DPI): the centre of the point's pixel.
Vec2 WindowToScreen(Vec2 windowPoint, Vec2 windowSize, Vec2 drawableSize);
// A finger's position, 0..1 of the window from the top-left, to screen pixels.
Vec2 FingerToScreen(Vec2 normalised, Vec2 drawableSize);
// SDL's mouse buttons (1 left, 2 middle, 3 right) to the engine's (0 left,
// 1 right, 2 middle); -1 for others.
int EngineMouseButton(int sdlButton);

class TouchTracker {
 public:
  enum class Phase { Down, Motion, Up, Cancel };
  // The engine events of one finger event: its touch event and, for the
  // primary finger, the matching Press, Move or Release of button 0.
  std::vector<PointerEvent> translate(Phase phase, int64_t fingerId, Vec2 screen);
  size_t fingersDown() const { return fingers_.size(); }

 private:
  std::map<int64_t, int> fingers_;  // SDL finger id -> engine finger id
  int64_t primary_ = -1;
  bool hasPrimary_ = false;
};

}  // namespace platform
