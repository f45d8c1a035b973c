/*
 * Turns animator plays into tweens: every frame a clip asks newPlay whether a play of its own
 * state has begun, and if so it stops the object's running tweens and starts its own.
 */
#include "scenes/lot/lot_clips.h"

#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/world.h"

namespace {

// True once for each new play of `state` on the object's animator.
bool newPlay(const platform::Component& clip, const std::string& state, int& seen) {
  const auto* animator = clip.GetComponent<platform::Animator>();
  if (!animator || animator->playCount() == seen) return false;
  // Stored before the state is compared, so a play of another state counts as seen and cannot
  // trigger this clip later.
  seen = animator->playCount();
  return animator->currentState() == state;
}

}  // namespace

void CameraMoveClip::Update() {
  if (!newPlay(*this, state, seenPlays_)) return;
  platform::Transform& t = transform();
  world().tweens().killTweensOf(&t.gameObject());
  platform::DOMove(t, position, seconds).SetEase(platform::Ease::InOutQuad);
  platform::DORotateQuaternion(t, rotation, seconds).SetEase(platform::Ease::InOutQuad);
}

void PulseClip::Update() {
  if (!newPlay(*this, state, seenPlays_)) return;
  platform::Transform& t = transform();
  world().tweens().killTweensOf(&t.gameObject());
  // A pulse cut short may have left the object swollen, so each one starts from normal size.
  t.localScale = {1, 1, 1};
  const float down = seconds;
  platform::DOScale(t, scale, seconds).OnComplete([&t, down] { platform::DOScale(t, 1.0f, down); });
}
