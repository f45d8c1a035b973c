#pragma once
// Base of everything the world owns, and the handle that knows when its
// target is gone.
#include <memory>

namespace platform {

class World;

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // Shared with every handle; reset when the world removes the object.
  std::weak_ptr<const void> lifetime() const { return life_; }
  bool alive() const { return life_ != nullptr; }

 protected:
  friend class World;
  void endLife() { life_.reset(); }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

// A handle that answers "is it still there" instead of dangling: after the
// world has removed its target it reads as empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = target->lifetime();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Ref(); }

 private:
  std::weak_ptr<const void> life_;
  T* ptr_ = nullptr;
};

}  // namespace platform
