#pragma once
// Optional scene references of the puzzle controller are tested before use:
// these skip an absent object or label.
#include <string>

#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace scene_refs {

inline void show(const platform::Ref<platform::GameObject>& o, bool visible) {
  if (o) o->SetActive(visible);
}

inline bool showing(const platform::Ref<platform::GameObject>& o) {
  return o && o->activeSelf();
}

inline void setText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace scene_refs
