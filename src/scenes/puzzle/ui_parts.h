#pragma once
// Builders for the puzzle scene's screen widgets, in reference pixels of the
// 540 x 960 portrait screen (positions from the parent's centre).
#include <string>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace ui_parts {

inline constexpr float kScreenW = 540, kScreenH = 960;

platform::GameObject* Widget(platform::World& world, platform::GameObject* parent,
                             const std::string& name, platform::Vec2 at, platform::Vec2 size,
                             bool active = true);
platform::Text* Label(platform::World& world, platform::GameObject* parent, const std::string& name,
                      platform::Vec2 at, const std::string& text, int fontSize = 28,
                      platform::Color color = platform::Color::white());
// A full-screen panel with a backdrop, hidden unless asked.
platform::GameObject* Panel(platform::World& world, platform::GameObject* parent,
                            const std::string& name, bool active = false,
                            platform::Color color = {0, 0, 0, 0.6f});
platform::GameObject* ButtonWidget(platform::World& world, platform::GameObject* parent,
                                   const std::string& name, platform::Vec2 at,
                                   const std::string& caption, bool active = true);

}  // namespace ui_parts
