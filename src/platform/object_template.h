#pragma once
// An object template: a named recipe that builds a whole hierarchy with its
// components and their field values. Instancing runs the recipe, so every
// instance starts from the same values, exactly as authored.
#include <functional>
#include <string>

namespace platform {

class GameObject;
class World;

struct ObjectTemplate {
  std::string name;
  // Builds the root (and its children) at the scene root and returns it.
  std::function<GameObject*(World&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform
