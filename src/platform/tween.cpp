/*
 * Animates values by calling each tween's apply function with eased progress once per update.
 * Builders supply closures that read the start value, mix it with the target and write the result;
 * the tween list owns them and their timing. The start value is read when the delay is over, not
 * when the tween is built. The clock must advance before each update, since the elapsed time comes
 * from its frame deltas. Finished tweens are only marked at first and leave the list at the end of
 * an update.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace platform {

// The returned reference is for chaining the setters. It dies when the tween leaves the list, so
// keep the handle instead.
Tween& Tweens::add(Object* target, float duration, std::function<void()> onStart,
                   std::function<void(float)> apply) {
  auto t = std::make_unique<Tween>();
  t->id_ = nextId_++;
  t->target_ = Ref<Object>(target);
  // This address is only compared, never followed, so killTweensOf() can match it whatever became
  // of the target.
  t->targetKey_ = target;
  t->duration_ = std::max(0.0f, duration);
  t->createdFrame_ = time_.frameCount;
  t->onStart_ = std::move(onStart);
  t->apply_ = std::move(apply);
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

void Tweens::finish(Tween& t) {
  // Marked before the callback runs, so a completion that asks running() or kills this tween finds
  // it already finished. Moving the callback out lets it run only once.
  t.finished_ = true;
  if (t.onComplete_) {
    auto done = std::move(t.onComplete_);
    done();
  }
}

void Tweens::update() {
  // Tweens created this frame start on the next one, so that a tween made
  // during a frame does not take that frame's time.
  const size_t count = tweens_.size();
  // Callbacks may add tweens and reallocate the vector, hence the index and the count fixed
  // beforehand. The tweens themselves stay in place on the heap.
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (t.finished_ || t.createdFrame_ >= time_.frameCount) continue;
    // A tween whose target is gone ends silently, without its completion callback.
    if (!t.target_) {
      t.finished_ = true;
      continue;
    }
    // Elapsed time includes the delay: with delay 2 and duration 0.5, an elapsed 2.25 leaves a run
    // of 0.25 and a progress of 0.5.
    t.elapsed_ += t.realTime_ ? time_.unscaledDeltaTime : time_.deltaTime;
    if (t.elapsed_ < t.delay_ - Time::kEpsilon) continue;
    if (!t.started_) {
      t.started_ = true;
      if (t.onStart_) t.onStart_();
    }
    double run = t.elapsed_ - t.delay_;
    // A zero duration is done on its first step, so the division below is not reached. The final
    // step passes exactly 1 even when the frame overshoots the end.
    bool done = run >= t.duration_ - Time::kEpsilon;
    float progress = done ? 1.0f : static_cast<float>(run / t.duration_);
    t.apply_(Evaluate(t.ease_, progress));
    if (done) finish(t);
  }
  // Erasing waits until the loop is over so that the indexes above stay valid.
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->finished_; });
}

// Marks the tween without erasing it; the next update that gets past its loop removes it. Without
// `complete`, the value stays where it is and no completion runs.
void Tweens::kill(TweenHandle handle, bool complete) {
  for (auto& t : tweens_) {
    if (t->id_ != handle.id || t->finished_) continue;
    if (complete && t->target_) {
      // A tween still in its delay has not captured its start value yet, and apply may depend on
      // it, as the scale shake does.
      if (!t->started_ && t->onStart_) t->onStart_();
      t->apply_(1);
      finish(*t);
    }
    t->finished_ = true;
  }
}

void Tweens::killTweensOf(const Object* target, bool complete) {
  for (size_t i = 0; i < tweens_.size(); ++i)
    if (tweens_[i]->targetKey_ == target) kill(tweens_[i]->handle(), complete);
}

bool Tweens::running(TweenHandle handle) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return t->id_ == handle.id && !t->finished_; });
}

size_t Tweens::activeCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished_; }));
}

// ---------------------------------------------------------------- builders

namespace {
Tweens& tweensOf(GameObject& o) {
  return o.world().tweens();
}

// The start value sits in shared storage because one closure writes it and another reads it on
// later steps. Until the first has run it holds no meaningful start.
template <class V, class Get, class Set, class Mix>
Tween& tweenValue(Object& target, Tweens& tweens, V to, float duration, Get get, Set set, Mix mix) {
  auto from = std::make_shared<V>();
  return tweens.add(
      &target, duration, [from, get] { *from = get(); },
      [from, to, set, mix](float k) { set(mix(*from, to, k)); });
}

// Linear mix without clamping k: from 0 to 8, a k of 0.25 gives 2.
Vec3 mixVec(Vec3 a, Vec3 b, float k) {
  return a + (b - a) * k;
}
}  // namespace

// Each step sets a world position through the parent's current placement, so the path holds in
// world space even if the parent moves. The tween is registered on the game object, which is what
// killTweensOf() must be given.
Tween& DOMove(Transform& t, Vec3 to, float duration) {
  Transform* tr = &t;
  return tweenValue(
      t.gameObject(), tweensOf(t.gameObject()), to, duration, [tr] { return tr->position(); },
      [tr](Vec3 v) { tr->setPosition(v); }, mixVec);
}

Tween& DOLocalMove(Transform& t, Vec3 to, float duration) {
  Transform* tr = &t;
  return tweenValue(
      t.gameObject(), tweensOf(t.gameObject()), to, duration, [tr] { return tr->localPosition; },
      [tr](Vec3 v) { tr->localPosition = v; }, mixVec);
}

Tween& DORotateQuaternion(Transform& t, Quat to, float duration) {
  Transform* tr = &t;
  return tweenValue(
      t.gameObject(), tweensOf(t.gameObject()), to, duration, [tr] { return tr->rotation(); },
      [tr](Quat q) { tr->setRotation(q); },
      // slerp takes the shorter arc.
      [](Quat a, Quat b, float k) { return glm::slerp(a, b, k); });
}

// The angles become a quaternion first, so full turns are lost: 270 degrees about one axis is
// reached by turning 90 the other way, and 360 does not turn at all.
Tween& DORotate(Transform& t, Vec3 eulerDegrees, float duration) {
  return DORotateQuaternion(t, QuatFromEuler(eulerDegrees), duration);
}

Tween& DOLocalRotate(Transform& t, Vec3 eulerDegrees, float duration) {
  Transform* tr = &t;
  Quat to = QuatFromEuler(eulerDegrees);
  return tweenValue(
      t.gameObject(), tweensOf(t.gameObject()), to, duration, [tr] { return tr->localRotation; },
      [tr](Quat q) { tr->localRotation = q; },
      [](Quat a, Quat b, float k) { return glm::slerp(a, b, k); });
}

Tween& DOScale(Transform& t, Vec3 to, float duration) {
  Transform* tr = &t;
  return tweenValue(
      t.gameObject(), tweensOf(t.gameObject()), to, duration, [tr] { return tr->localScale; },
      [tr](Vec3 v) { tr->localScale = v; }, mixVec);
}

Tween& DOScale(Transform& t, float to, float duration) {
  return DOScale(t, Vec3{to, to, to}, duration);
}

// The getter is called once, at the start; later steps build on that captured value and overwrite
// changes made elsewhere. Here the component itself is the target, not its game object.
Tween& DOFloat(Component& target, std::function<float()> get, std::function<void(float)> set,
               float to, float duration) {
  return tweenValue(target, target.world().tweens(), to, duration, std::move(get), std::move(set),
                    [](float a, float b, float k) { return a + (b - a) * k; });
}

Tween& DOFade(Image& image, float alpha, float duration) {
  Image* im = &image;
  return tweenValue(
      image, image.world().tweens(), alpha, duration, [im] { return im->color.a; },
      [im](float a) { im->color.a = a; },
      [](float a, float b, float k) { return a + (b - a) * k; });
}

Tween& DOFade(Text& text, float alpha, float duration) {
  Text* tx = &text;
  return tweenValue(
      text, text.world().tweens(), alpha, duration, [tx] { return tx->color.a; },
      [tx](float a) { tx->color.a = a; },
      [](float a, float b, float k) { return a + (b - a) * k; });
}

Tween& DOFillAmount(Image& image, float to, float duration) {
  Image* im = &image;
  // Only the end value is limited to 0..1; the start is taken as it stands.
  return tweenValue(
      image, image.world().tweens(), std::clamp(to, 0.0f, 1.0f), duration,
      [im] { return im->fillAmount; }, [im](float a) { im->fillAmount = a; },
      [](float a, float b, float k) { return a + (b - a) * k; });
}

Tween& DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
  Transform* tr = &t;
  World& world = t.gameObject().world();
  // Key offsets drawn now from the world's random source: repeatable runs.
  int shakes = std::max(2, static_cast<int>(std::round(vibrato * duration)));
  auto keys = std::make_shared<std::vector<Vec3>>();
  // Maps degrees to a jitter per axis: 90 gives 0.5, so each axis is pushed by 0.5 to 1.5 in the
  // current direction.
  float spread = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
  Vec3 dir{1, 1, 1};
  for (int i = 0; i < shakes; ++i) {
    // With five shakes the fade runs 1, 0.8, 0.6, 0.4, 0.2.
    float fade = fadeOut ? 1.0f - static_cast<float>(i) / shakes : 1.0f;
    // Alternate the push and scatter it by the randomness.
    Vec3 jitter{world.random().Range(-spread, spread), world.random().Range(-spread, spread),
                world.random().Range(-spread, spread)};
    Vec3 d = dir + jitter;
    // Dividing by lengths above 1 keeps each offset no longer than strength times fade.
    keys->push_back(d * (strength * fade / std::max(1.0f, glm::length(d))));
    dir = -dir;
  }
  // The closing zero key brings the scale back to its captured value.
  keys->push_back({0, 0, 0});
  auto base = std::make_shared<Vec3>();
  // Linear easing spaces the keys evenly in time. The first key applies in full at progress 0, so
  // the shake begins with a push rather than from rest.
  return world.tweens()
      .add(
          &t.gameObject(), duration, [tr, base] { *base = tr->localScale; },
          [tr, base, keys](float k) {
            // Ten shakes per second over 0.5 s make five shakes and six keys; k 0.5 then gives
            // 2.5, halfway between keys 2 and 3.
            float at = k * static_cast<float>(keys->size() - 1);
            // At k 1 this stops at the last pair of keys, so i + 1 stays in range and f becomes 1.
            size_t i = std::min(static_cast<size_t>(at), keys->size() - 2);
            float f = at - static_cast<float>(i);
            tr->localScale = *base + (*keys)[i] + ((*keys)[i + 1] - (*keys)[i]) * f;
          })
      .SetEase(Ease::Linear);
}

}  // namespace platform
