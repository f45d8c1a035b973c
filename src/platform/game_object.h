#pragma once
// A scene object: name, tag, layer, activity, placement, ordered children and
// the components attached to it. Created and destroyed only through the World.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace platform {

class World;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // --- activity ---
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return children_.at(index); }
  const std::vector<GameObject*>& children() const { return children_; }
  // A direct child by name, or a path "a/b/c" through children.
  GameObject* findChild(std::string_view path) const;
  // Moves under `newParent` (nullptr: the scene root). With
  // `worldPositionStays` the world placement is kept, otherwise the local one.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  bool isChildOf(const GameObject* ancestor) const;

  // --- components ---
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get()); t) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get()); t) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component that has it; with
  // `requireReceiver` a message nobody takes is logged as an error.
  void SendMessage(std::string_view operation, bool requireReceiver = false);

  bool destroying() const { return destroying_; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

 private:
  friend class World;
  friend class Component;

  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    // Straight into `out`: a vector per object made a frame's search of a
    // large hierarchy mostly allocation.
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get()); t) out.push_back(t);
    for (auto* ch : children_) ch->collectInChildren(out, includeInactive);
  }
  // dynamic_cast<T*>(c), remembered per component class: a search of a
  // large hierarchy asks the same few classes again and again, and a failed
  // dynamic_cast compares type names. For one most-derived class the step
  // from its Component part to its T part is always the same.
  template <class T>
  static T* As(Component* c) {
    struct Entry {
      const std::type_info* type = nullptr;
      std::ptrdiff_t offset = 0;
    };
    constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
    constexpr size_t kSlots = 64;
    thread_local Entry cache[kSlots];
    const std::type_info* type = &typeid(*c);
    size_t at = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
    for (size_t probe = 0; probe < 4; ++probe, at = (at + 1) % kSlots) {
      Entry& e = cache[at];
      if (e.type == type) {
        if (e.offset == kNot) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
      }
      if (!e.type) {
        T* t = dynamic_cast<T*>(c);
        e.type = type;
        e.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNot;
        return t;
      }
    }
    return dynamic_cast<T*>(c);
  }
  void attach(std::unique_ptr<Component> c);
  void refreshHierarchyActivity();

  World& world_;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool dontDestroyOnLoad_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace platform
