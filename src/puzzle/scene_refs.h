#pragma once
// Optional scene references of the puzzle controller are tested before use:
// these skip an absent object or label.
#include <string>

#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace scene_refs {

inline void Show(const platform::Ref<platform::GameObject>& o, bool visible) {
  if (o) o->SetActive(visible);
}

inline bool Showing(const platform::Ref<platform::GameObject>& o) {
  return o && o->activeSelf();
}

// A power-up button's first child is the hand its introduction points with.
inline void ShowHand(const platform::Ref<platform::GameObject>& powerUpButton, bool shown) {
  if (powerUpButton && powerUpButton->childCount() > 0) powerUpButton->child(0)->SetActive(shown);
}

inline void SetText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace scene_refs
