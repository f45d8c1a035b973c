#pragma once
// A notification without arguments that any number of listeners subscribe
// to; they are called in subscription order. Subscribing and unsubscribing
// replace the whole list with a compare-and-swap, so either is safe from any
// thread and a listener may change the list while it is being called (the
// call goes on over the list as it was).
//
//   facade->onRewardedVideoCompleteEvent.Subscribe(this, &Offer::RewardMethod);
//   ...
//   void Offer::RewardMethod() {
//     MyAdsManager::instance(world())->onRewardedVideoCompleteEvent.Unsubscribe(this,
//     &Offer::RewardMethod); GrantTheReward();
//   }
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/object.h"

class NotificationList {
 public:
  NotificationList() = default;
  NotificationList(const NotificationList&) = delete;
  NotificationList& operator=(const NotificationList&) = delete;

  // Adds `method` of `owner`; the same pair added twice is called twice.
  template <class T>
  void Subscribe(T* owner, void (T::*method)()) {
    add(makeListener(owner, method, [owner, method] { (owner->*method)(); }));
  }
  // Removes the last subscription of `method` of `owner`; nothing when there is none.
  template <class T>
  void Unsubscribe(T* owner, void (T::*method)()) {
    remove(makeListener(owner, method, {}));
  }

  // Calls every listener in subscription order. A listener whose scene
  // object is gone is passed over instead of being called.
  void Invoke() const;
  bool HasListeners() const { return size() > 0; }
  size_t size() const;
  // Removes every listener.
  void Clear();

 private:
  // Room for a member-function pointer of a class with single inheritance.
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  struct Listener {
    const void* owner = nullptr;
    std::type_index type = typeid(void);
    MethodBytes method{};
    // Set when the owner is a scene component: reads expired once it is gone.
    std::weak_ptr<const void> life;
    bool guarded = false;
    std::function<void()> call;

    bool sameAs(const Listener& other) const {
      return owner == other.owner && type == other.type && method == other.method;
    }
  };
  using List = std::vector<Listener>;

  template <class T>
  static Listener makeListener(T* owner, void (T::*method)(), std::function<void()> call) {
    static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer too large");
    Listener listener;
    listener.owner = owner;
    listener.type = typeid(T);
    std::memcpy(listener.method.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<platform::Object, T>) {
      listener.life = owner->lifetime();
      listener.guarded = true;
    }
    listener.call = std::move(call);
    return listener;
  }

  void add(Listener listener);
  void remove(const Listener& listener);

  std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
};
