#pragma once
// Binds a scene button to an operation of the main menu; the click does
// nothing once the menu is gone.
#include <functional>

#include "frontend/gsf_main_menu.h"
#include "platform/object.h"

namespace menu_binding {

inline std::function<void()> Call(GSF_MainMenu& menu, std::function<void(GSF_MainMenu&)> action) {
  platform::Ref<GSF_MainMenu> ref(&menu);
  return [ref, action = std::move(action)] {
    if (GSF_MainMenu* m = ref.get()) action(*m);
  };
}

}  // namespace menu_binding
