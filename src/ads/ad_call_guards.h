#pragma once
// Two small guards around the ad networks: handlers that do nothing once
// their component is gone (networks may answer after a scene unloaded), and
// a catch for errors an SDK throws, which only ever reach the log.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/log.h"
#include "platform/object.h"

// A handler that calls `f(owner, args...)` while `owner` still exists.
template <class T, class F>
auto Guarded(T* owner, F f) {
  return [ref = platform::Ref<T>(owner), f = std::move(f)](auto&&... args) {
    if (T* alive = ref.get()) f(*alive, std::forward<decltype(args)>(args)...);
  };
}

// Runs `f`; an error it throws is written to the log and goes no further.
template <class F>
void CatchAdErrors(std::string_view operation, F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const std::exception& e) {
    platform::Debug::LogError(std::string(operation) + ": " + e.what());
  }
}
