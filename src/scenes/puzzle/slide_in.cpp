/*
 * Drops a panel's children below their stored places whenever it is enabled, then tweens them back
 * up.
 */
#include "scenes/puzzle/slide_in.h"

#include "platform/game_object.h"
#include "platform/tween.h"

void SlideIn::OnEnable() {
  const auto& children = gameObject().children();
  // Places are retaken only when the number of children changes; a child moved later still returns
  // to its old place.
  if (places_.size() != children.size()) {
    places_.clear();
    for (platform::GameObject* c : children) places_.push_back(c->transform().localPosition);
  }
  for (size_t i = 0; i < children.size(); ++i) {
    platform::Transform& t = children[i]->transform();
    t.localPosition = places_[i] - platform::Vec3{0, drop, 0};
    platform::DOLocalMove(t, places_[i], seconds).SetEase(platform::Ease::OutCubic).SetUpdate(true);
  }
}
