#pragma once
// Reading the menu's authored widgets by their child layout, each step
// skipped when the scene leaves a part out.
#include <cstddef>

#include "platform/game_object.h"
#include "platform/ui.h"

namespace menu_parts {

// Child `i` of `o`, or null when `o` is null or has fewer children.
inline platform::GameObject* Child(platform::GameObject* o, size_t i) {
  return o && i < o->childCount() ? o->child(i) : nullptr;
}

inline void Show(platform::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

inline void SetText(platform::GameObject* o, const std::string& text) {
  if (auto* t = o ? o->GetComponent<platform::Text>() : nullptr) t->text = text;
}

inline void SetInteractable(platform::GameObject* o, bool interactable) {
  if (auto* b = o ? o->GetComponent<platform::Button>() : nullptr) b->interactable = interactable;
}

}  // namespace menu_parts
