/*
 * Forwards a component's requests to its object and the world's schedulers, passing itself as
 * owner so its sequences and delayed calls can be stopped together. The object pointer is followed
 * unchecked, so the component must already be attached.
 */
#include "platform/component.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Counted before the early return below, so a switch on an inactive or not yet awoken component
  // is noticed too.
  ++object_->world().hierarchyVersion_;
  if (!awoken_ || !object_->activeInHierarchy()) return;
  if (enabled && !enabledCalled_) {
    // Set before the hook: if OnEnable disables the component, the nested call finds the flag set
    // and runs the matching OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_->activeInHierarchy();
}

SequenceHandle Component::StartCoroutine(Sequence sequence) {
  // Only the object's activity matters; a disabled component on an active object can still start a
  // sequence.
  if (!object_->activeInHierarchy()) {
    Debug::LogWarning("a timed sequence cannot start on inactive object " + object_->name);
    return {};
  }
  return world().sequences().start(this, std::move(sequence));
}

void Component::StopCoroutine(SequenceHandle handle) { world().sequences().stop(handle); }
void Component::StopAllCoroutines() { world().sequences().stopAllOf(this); }

void Component::Invoke(std::string_view operation, float delay) {
  // Rate 0 makes it a single call.
  world().delayedCalls().add(this, operation, delay, 0);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float rate) {
  world().delayedCalls().add(this, operation, delay, rate);
}

void Component::CancelInvoke() { world().delayedCalls().cancel(this); }
void Component::CancelInvoke(std::string_view operation) {
  world().delayedCalls().cancel(this, operation);
}
bool Component::IsInvoking(std::string_view operation) const {
  return world().delayedCalls().pending(this, operation);
}
bool Component::IsInvoking() const { return world().delayedCalls().pending(this); }

}  // namespace platform
