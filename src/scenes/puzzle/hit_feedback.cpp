#include "scenes/puzzle/hit_feedback.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/world.h"
#include "puzzle_world/movement_script.h"

void HitFeedback::LateUpdate() {
  // Each vehicle carries its script on its own root, a child of the
  // container: looking there alone spares a walk through every vehicle's
  // parts each frame. By index: the burst made below is another object.
  if (vehicles && vehicles->activeInHierarchy())
    for (size_t i = 0; i < vehicles->childCount(); ++i) {
      platform::GameObject* vehicle = vehicles->child(i);
      if (!vehicle->activeInHierarchy()) continue;
      auto* m = vehicle->GetComponent<MovementScript>();
      if (!m || !m->hasHitTheGranny || !seen_.insert(m).second) continue;
      if (m->granny && impact)
        world().Instantiate(impact, m->granny->transform().position() + platform::Vec3{0, 1, 0},
                            platform::IdentityQuat());
      if (!shaking_) rest_ = transform().localPosition;
      shaking_ = true;
      shakeStart_ = world().time().unscaledTime;
    }
  if (shaking_) shake();
}

void HitFeedback::shake() {
  const float t = static_cast<float>(world().time().unscaledTime - shakeStart_);
  if (t >= seconds) {
    transform().localPosition = rest_;
    shaking_ = false;
    return;
  }
  // Two detuned waves across the view, fading out.
  const float fade = 1 - t / seconds;
  const float w = t * frequency * 2 * platform::kPi;
  transform().localPosition =
      rest_ + platform::Vec3{std::sin(w), 0, std::sin(w * 1.37f + 1)} * (strength * fade);
}
