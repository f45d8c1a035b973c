/*
 * Keeps delayed calls in one list and runs those due by game time, finding each operation by name
 * in its owner's table only when it runs. Cancelling just marks an entry; marked entries are
 * erased at the end of a pass, so positions hold while operations add or cancel calls.
 */
#include "platform/delayed_calls.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace platform {

void DelayedCalls::add(Component* owner, std::string_view operation, float delay,
                       float repeatRate) {
  calls_.push_back({Ref<Component>(owner), owner, std::string(operation), time_.time + delay,
                    repeatRate, false});
}

void DelayedCalls::cancel(const Component* owner) {
  for (auto& c : calls_)
    if (c.ownerKey == owner) c.cancelled = true;
}

void DelayedCalls::cancel(const Component* owner, std::string_view operation) {
  for (auto& c : calls_)
    if (c.ownerKey == owner && c.operation == operation) c.cancelled = true;
}

bool DelayedCalls::pending(const Component* owner, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.ownerKey == owner && c.operation == operation;
  });
}

bool DelayedCalls::pending(const Component* owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.ownerKey == owner; });
}

void DelayedCalls::runDue() {
  // Calls added while running wait for a later pass.
  const size_t count = calls_.size();
  // Indexed, because an operation may add calls and a growing vector invalidates iterators.
  for (size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || time_.time < calls_[i].at - Time::kEpsilon) continue;
    Component* owner = calls_[i].owner.get();
    if (!owner) {
      calls_[i].cancelled = true;
      continue;
    }
    std::string op = calls_[i].operation;
    if (calls_[i].repeatRate > 0) {
      // Counted from the due time, not from now, so lateness does not add up: due at 2.0 with rate
      // 0.5 and run at 2.1, it is next due at 2.5. A call several periods late catches up one run
      // per pass.
      calls_[i].at += calls_[i].repeatRate;
    } else {
      // Marked before the operation runs, so pending() no longer counts it and an operation that
      // schedules itself again adds a fresh entry.
      calls_[i].cancelled = true;
    }
    const NamedOperations* table = owner->operations();
    const NamedOperations::Call* call = table ? table->find(op) : nullptr;
    if (!call) {
      Debug::LogError("delayed call: " + owner->gameObject().name + " has no operation \"" + op +
                      "\"");
      continue;
    }
    (*call)(*owner);
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace platform
