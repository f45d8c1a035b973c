/*
 * Turns the pointer events queued between frames into the mouse and touch state that the getters
 * report. Each sample() clears the one-frame button flags and ages the surviving touches, then
 * takes the whole queue and plays it in order, passing touch events to applyTouch(). Held buttons
 * and live touches carry over from frame to frame.
 */
#include "platform/input.h"

#include <algorithm>

namespace platform {

void Input::sample() {
  for (int b = 0; b < kButtons; ++b) down_[b] = up_[b] = false;
  // Touches that ended last frame are gone; the rest stand still unless moved.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }

  std::vector<PointerEvent> events;
  // The queue is emptied before the blocked check, so events that arrive while input is blocked
  // are dropped, not replayed later.
  events.swap(pending_);
  if (blocked_) {
    // Keep the pointer's position, but a press under the overlay reaches nothing.
    for (int b = 0; b < kButtons; ++b) held_[b] = false;
    touches_.clear();
    return;
  }
  for (const auto& e : events) {
    switch (e.kind) {
      case PointerEvent::Kind::Press:
        if (valid(e.button)) {
          down_[e.button] = true;
          held_[e.button] = true;
        }
        mouse_ = e.position;
        break;
      case PointerEvent::Kind::Move:
        mouse_ = e.position;
        break;
      case PointerEvent::Kind::Release:
        if (valid(e.button)) {
          up_[e.button] = true;
          held_[e.button] = false;
        }
        mouse_ = e.position;
        break;
      default:
        applyTouch(e);
        break;
    }
  }
}

void Input::applyTouch(const PointerEvent& e) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Touch& t) { return t.fingerId == e.button; });
  if (e.kind == PointerEvent::Kind::TouchBegin) {
    if (it == touches_.end()) {
      touches_.push_back({e.button, e.position, {0, 0}, TouchPhase::Began});
    }
    return;
  }
  if (it == touches_.end()) return;
  // Deltas add up within a frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
  it->deltaPosition += e.position - it->position;
  it->position = e.position;
  if (e.kind == PointerEvent::Kind::TouchMove) {
    // A touch that began this frame still reports Began even if it also moved.
    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  } else {
    it->phase = e.kind == PointerEvent::Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
  }
}

}  // namespace platform
