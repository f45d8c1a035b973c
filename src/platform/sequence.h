#pragma once
// Timed sequences: C++20 coroutines started on a component. A sequence runs
// its first step at once, then sleeps on what it awaits:
//
//   platform::Sequence Blink() {
//     co_await platform::WaitForSeconds{0.5f};  // game time, stands still at time scale 0
//     co_await platform::WaitForSecondsRealtime{0.1f};
//     co_await platform::NextFrame{};
//     co_await platform::EndOfFrame{};
//     co_await platform::WaitUntil{[&] { return ready; }};
//   }
//   StartCoroutine(Blink());
//
// A sequence ends when its body returns, when it is stopped, when its
// component is removed and when its object is deactivated.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// What a suspended sequence waits for; filled in by co_await.
struct WaitRequest {
  enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, Until, SequenceEnd };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> until;
  // For SequenceEnd: the id of the sequence waited for.
  uint64_t sequence = 0;
};

// Handle to a started sequence, to stop it or ask whether it still runs.
struct SequenceHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

class Sequence {
 public:
  struct promise_type {
    WaitRequest wait;
    bool failed = false;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w) {
      return request({WaitRequest::Kind::GameTime, w.seconds, {}});
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) {
      return request({WaitRequest::Kind::RealTime, w.seconds, {}});
    }
    std::suspend_always await_transform(NextFrame) { return request({}); }
    std::suspend_always await_transform(EndOfFrame) {
      return request({WaitRequest::Kind::EndOfFrame, 0, {}});
    }
    std::suspend_always await_transform(WaitUntil w) {
      return request({WaitRequest::Kind::Until, 0, std::move(w.condition)});
    }
    std::suspend_always await_transform(WaitWhile w) {
      auto c = std::move(w.condition);
      return request({WaitRequest::Kind::Until, 0, [c] { return !c(); }});
    }
    // Waits until another started sequence has ended.
    std::suspend_always await_transform(SequenceHandle other) {
      return request({WaitRequest::Kind::SequenceEnd, 0, {}, other.id});
    }

   private:
    std::suspend_always request(WaitRequest r) {
      wait = std::move(r);
      return {};
    }
  };

  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

}  // namespace platform
