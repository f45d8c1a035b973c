#pragma once
// Calls of a component's operation by name after a delay of game time, once
// or repeating (`Invoke`, `InvokeRepeating`). The name is looked up in the
// component's table of named operations when the call comes due.
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/time.h"

namespace platform {

class Component;

class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  void add(Component* owner, std::string_view operation, float delay, float repeatRate);
  void cancel(const Component* owner);
  void cancel(const Component* owner, std::string_view operation);
  bool pending(const Component* owner, std::string_view operation) const;
  bool pending(const Component* owner) const;
  // Runs the calls that have come due.
  void runDue();
  void clear() { calls_.clear(); }

 private:
  struct Call {
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    std::string operation;
    double at = 0;
    float repeatRate = 0;  // <= 0: once
    bool cancelled = false;
  };
  const Time& time_;
  std::vector<Call> calls_;
};

}  // namespace platform
