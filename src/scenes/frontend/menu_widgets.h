#pragma once
// The front end's widget kit: rounded cards, captions, buttons and the
// colours of the menus, in reference pixels (positions from the parent's
// centre unless anchored).
#include <functional>
#include <string>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace menu_widgets {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::World;

// --- the palette ---
inline constexpr Color kNight{0.09f, 0.13f, 0.27f, 1};
inline constexpr Color kSky{0.16f, 0.32f, 0.62f, 1};
inline constexpr Color kCard{0.96f, 0.97f, 1.0f, 1};
inline constexpr Color kInk{0.12f, 0.14f, 0.22f, 1};
inline constexpr Color kMutedInk{0.38f, 0.42f, 0.52f, 1};
inline constexpr Color kSun{0.99f, 0.76f, 0.13f, 1};
inline constexpr Color kGo{0.27f, 0.78f, 0.36f, 1};
inline constexpr Color kBlue{0.22f, 0.52f, 0.95f, 1};
inline constexpr Color kStop{0.9f, 0.28f, 0.26f, 1};
inline constexpr Color kGrey{0.62f, 0.65f, 0.72f, 1};
inline constexpr Color kShade{0, 0, 0, 0.62f};
inline constexpr Color kLockShade{0.06f, 0.08f, 0.16f, 0.78f};
inline constexpr Color kWhite{1, 1, 1, 1};

// A widget with a rectangle and nothing else.
GameObject* Widget(World& world, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                   bool active = true);
// A widget that fills its parent's rectangle.
GameObject* Stretch(World& world, GameObject* parent, const std::string& name, bool active = true);
// Pins a widget to the top (or bottom) edge of its parent: `at.y` then
// counts from that edge.
void AnchorTop(GameObject* widget);
void AnchorBottom(GameObject* widget);
// A rounded card of one colour.
GameObject* Card(World& world, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                 Color color, bool active = true);
platform::Text* Caption(World& world, GameObject* parent, const std::string& name, Vec2 at,
                        Vec2 size, const std::string& text, int fontSize, Color color = kWhite);
// A button: a card with a caption child "Label" and the click action.
GameObject* Button(World& world, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                   const std::string& caption, Color fill, Color ink, std::function<void()> onClick,
                   int fontSize = 26);
void OnClick(GameObject* button, std::function<void()> action);
// A dimmed full-screen panel, hidden, holding a card of `cardSize` with a
// title at its top; returns the card.
GameObject* Dialog(World& world, GameObject* parent, const std::string& name, Vec2 cardSize,
                   const std::string& title, GameObject** panel);
// A message line the toast shows: a label on a pill, hidden until shown.
platform::Text* ToastLine(World& world, GameObject* parent, const std::string& name, Vec2 at);

}  // namespace menu_widgets
