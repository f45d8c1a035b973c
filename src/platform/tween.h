#pragma once
// Tweens: a value driven from where it stands to a target over a duration,
// after an optional delay, with easing, on game time or real time. A tween
// dies with its target object. Builders at the bottom:
//
//   platform::DOFade(label, 1, 0.3f).SetDelay(2).SetUpdate(true).OnComplete([&] { ... });
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/easing.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/time.h"

namespace platform {

class Transform;
class Component;
class Image;
class Text;

struct TweenHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Tween {
 public:
  Tween& SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  // true: advances on real (unscaled) time, so it runs while the game is paused.
  Tween& SetUpdate(bool realTime) {
    realTime_ = realTime;
    return *this;
  }
  Tween& OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
  }
  TweenHandle handle() const { return {id_}; }

 private:
  friend class Tweens;
  uint64_t id_ = 0;
  Ref<Object> target_;
  const Object* targetKey_ = nullptr;
  float duration_ = 0;
  float delay_ = 0;
  Ease ease_ = Ease::OutQuad;
  bool realTime_ = false;
  long createdFrame_ = 0;
  double elapsed_ = 0;
  bool started_ = false;
  bool finished_ = false;
  std::function<void()> onStart_;
  std::function<void(float)> apply_;
  std::function<void()> onComplete_;
};

class Tweens {
 public:
  explicit Tweens(const Time& time) : time_(time) {}

  // The general form: `onStart` captures the start value when the delay is
  // over, `apply` receives eased progress 0..1.
  Tween& add(Object* target, float duration, std::function<void()> onStart,
             std::function<void(float)> apply);
  // Stops a tween; with `complete` it jumps to its end and runs its completion.
  void kill(TweenHandle handle, bool complete = false);
  void killTweensOf(const Object* target, bool complete = false);
  bool running(TweenHandle handle) const;
  size_t activeCount() const;
  void update();
  void clear() { tweens_.clear(); }

 private:
  void finish(Tween& t);
  const Time& time_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  uint64_t nextId_ = 1;
};

// --- builders; each tweens from the current value to the one given ---
Tween& DOMove(Transform& t, Vec3 to, float duration);
Tween& DOLocalMove(Transform& t, Vec3 to, float duration);
// Rotation by the shortest way.
Tween& DORotateQuaternion(Transform& t, Quat to, float duration);
Tween& DORotate(Transform& t, Vec3 eulerDegrees, float duration);
Tween& DOLocalRotate(Transform& t, Vec3 eulerDegrees, float duration);
Tween& DOScale(Transform& t, Vec3 to, float duration);
Tween& DOScale(Transform& t, float to, float duration);
Tween& DOFade(Image& image, float alpha, float duration);
Tween& DOFade(Text& text, float alpha, float duration);
Tween& DOFillAmount(Image& image, float to, float duration);
// Any float of a component: `get` reads the start value, `set` writes each step.
Tween& DOFloat(Component& target, std::function<float()> get, std::function<void(float)> set,
               float to, float duration);
// Shakes the scale around its value and returns to it: `vibrato` shakes per
// second, `randomness` 0..180 degrees of spread, `fadeOut` lets them die down.
Tween& DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

}  // namespace platform
