#pragma once
// Pointer and touch input, sampled once at the start of each frame. Screen
// positions are pixels with the origin at the bottom-left corner.
#include <vector>

#include "platform/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

// One raw pointer event, as a backend or a test delivers it.
struct PointerEvent {
  enum class Kind { Press, Move, Release, TouchBegin, TouchMove, TouchEnd, TouchCancel };
  Kind kind = Kind::Move;
  Vec2 position{0, 0};
  int button = 0;  // mouse button, or finger id for touches
};

class Input {
 public:
  bool GetMouseButtonDown(int button) const { return valid(button) && down_[button]; }
  bool GetMouseButtonUp(int button) const { return valid(button) && up_[button]; }
  bool GetMouseButton(int button) const { return valid(button) && held_[button]; }
  Vec3 mousePosition() const { return {mouse_.x, mouse_.y, 0}; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(index); }
  const std::vector<Touch>& touches() const { return touches_; }

  // Backends queue events between frames; the world samples them.
  void queue(const PointerEvent& e) { pending_.push_back(e); }
  // Turns the queued events into this frame's state.
  void sample();
  // Input blocked (a full-screen ad is up): the frame sees nothing new.
  void setBlocked(bool blocked) { blocked_ = blocked; }
  bool blocked() const { return blocked_; }

 private:
  static constexpr int kButtons = 3;
  static bool valid(int b) { return b >= 0 && b < kButtons; }
  void applyTouch(const PointerEvent& e);

  std::vector<PointerEvent> pending_;
  bool down_[kButtons] = {};
  bool up_[kButtons] = {};
  bool held_[kButtons] = {};
  Vec2 mouse_{0, 0};
  std::vector<Touch> touches_;
  bool blocked_ = false;
};

}  // namespace platform
