#pragma once
// Binds a scene button to an operation of the puzzle controller; the click
// does nothing once the controller is gone.
#include <functional>

#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui.h"
#include "puzzle/gameplay_handler.h"

namespace button_binding {

inline void OnClick(platform::GameObject* button, GameplayHandler& gh,
                    std::function<void(GameplayHandler&)> action) {
  auto* b = button ? button->GetComponent<platform::Button>() : nullptr;
  if (!b) return;
  platform::Ref<GameplayHandler> ref(&gh);
  b->onClick.AddListener([ref, action = std::move(action)] {
    if (GameplayHandler* controller = ref.get()) action(*controller);
  });
}

inline void OnClick(platform::GameObject* button, GameplayHandler& gh,
                    void (GameplayHandler::*operation)()) {
  OnClick(button, gh, [operation](GameplayHandler& c) { (c.*operation)(); });
}

}  // namespace button_binding
