#pragma once
// The animation clips of the lot scene's controllers, as scene art: each
// watches the animation controller on its object and plays when its state
// is started (platform::Animator::Play).
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {
class Animator;
}

// Moves the object to a pose over a few seconds: the level camera's "CamAni".
class CameraMoveClip : public platform::Component {
 public:
  std::string state;
  platform::Vec3 position{0, 0, 0};
  platform::Quat rotation = platform::IdentityQuat();
  float seconds = 1.5f;

  void Update() override;

 private:
  int seenPlays_ = 0;
};

// Swells the object's scale and lets it settle: the cash label's "CashTextAni".
class PulseClip : public platform::Component {
 public:
  std::string state;
  float scale = 1.3f;
  // Up and back down, seconds each.
  float seconds = 0.12f;

  void Update() override;

 private:
  int seenPlays_ = 0;
};
