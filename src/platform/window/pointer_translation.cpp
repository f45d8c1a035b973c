/*
 * Converts window and finger positions to screen pixels and turns raw finger events into engine
 * events. The tracker holds a finger's engine id from Down until Up or Cancel, and ignores other
 * events for fingers it doesn't know. When the primary finger lifts, no finger still down inherits
 * the role; the next new one takes it.
 */
#include "platform/window/pointer_translation.h"

namespace platform {

Vec2 WindowToScreen(Vec2 p, Vec2 windowSize, Vec2 drawableSize) {
  const Vec2 density = drawableSize / glm::max(windowSize, Vec2{1, 1});
  // In a window 100 points high at density 2, y = 0 becomes 99.5 * 2 = 199, near the top of 200
  // pixels.
  return {(p.x + 0.5f) * density.x, (windowSize.y - p.y - 0.5f) * density.y};
}

Vec2 FingerToScreen(Vec2 n, Vec2 drawableSize) {
  return {n.x * drawableSize.x, (1.0f - n.y) * drawableSize.y};
}

int EngineMouseButton(int sdlButton) {
  switch (sdlButton) {
    case 1:
      return 0;
    case 3:
      return 1;
    case 2:
      return 2;
    default:
      return -1;
  }
}

std::vector<PointerEvent> TouchTracker::translate(Phase phase, int64_t fingerId, Vec2 screen) {
  using Kind = PointerEvent::Kind;
  std::vector<PointerEvent> out;
  auto it = fingers_.find(fingerId);
  if (phase == Phase::Down) {
    // A repeated Down keeps the finger's id and sends no second press.
    if (it != fingers_.end()) return out;
    // The smallest engine id not in use, as phones number their fingers.
    auto inUse = [&](int id) {
      for (const auto& [sdl, engine] : fingers_)
        if (engine == id) return true;
      return false;
    };
    // With 0 and 2 in use, a new finger gets 1.
    int id = 0;
    while (inUse(id)) ++id;
    fingers_[fingerId] = id;
    out.push_back({Kind::TouchBegin, screen, id});
    if (!hasPrimary_) {
      hasPrimary_ = true;
      primary_ = fingerId;
      out.push_back({Kind::Press, screen, 0});
    }
    return out;
  }
  if (it == fingers_.end()) return out;
  const int id = it->second;
  const bool primary = hasPrimary_ && primary_ == fingerId;
  if (phase == Phase::Motion) {
    out.push_back({Kind::TouchMove, screen, id});
    if (primary) out.push_back({Kind::Move, screen, 0});
    return out;
  }
  out.push_back({phase == Phase::Up ? Kind::TouchEnd : Kind::TouchCancel, screen, id});
  if (primary) {
    out.push_back({Kind::Release, screen, 0});
    hasPrimary_ = false;
  }
  fingers_.erase(it);
  return out;
}

}  // namespace platform
