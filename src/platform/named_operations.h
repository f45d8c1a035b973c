#pragma once
// Operations a component offers by name, for delayed calls (`Invoke`) and
// messages (`SendMessage`). One table per class, looked up at call time:
//
//   const platform::NamedOperations* operations() const override {
//     static const auto table = platform::NamedOperations::of<Crate>({
//         {"Explode", &Crate::Explode},
//     });
//     return &table;
//   }
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Component;

class NamedOperations {
 public:
  using Call = std::function<void(Component&)>;

  template <class T>
  static NamedOperations of(std::initializer_list<std::pair<const char*, void (T::*)()>> entries) {
    NamedOperations table;
    for (const auto& [name, method] : entries) {
      auto m = method;
      table.entries_.emplace_back(name, [m](Component& c) { (static_cast<T&>(c).*m)(); });
    }
    return table;
  }

  // Extends a base class's table (for a component that derives from another).
  NamedOperations with(const NamedOperations& more) const {
    NamedOperations t = *this;
    t.entries_.insert(t.entries_.end(), more.entries_.begin(), more.entries_.end());
    return t;
  }

  const Call* find(std::string_view name) const {
    for (const auto& [n, call] : entries_)
      if (n == name) return &call;
    return nullptr;
  }

 private:
  std::vector<std::pair<std::string, Call>> entries_;
};

}  // namespace platform
