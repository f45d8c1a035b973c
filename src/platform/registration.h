#pragma once
// The `instance` / `Instance` fields of the game: a registration kept by the
// running world, which reads as absent once its object is gone.
#include "platform/world.h"

namespace platform {

template <class T>
struct Registration {
  static T* get() {
    World* w = World::current();
    return w ? w->registered<T>() : nullptr;
  }
  static void set(T* component) {
    if (World* w = World::current()) w->registerInstance(component);
  }
};

}  // namespace platform
