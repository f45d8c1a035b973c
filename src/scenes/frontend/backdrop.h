#pragma once
// The front end's backdrop: a night-blue screen with a lit band and road
// stripes, and the game's title; shared by the consent and splash screens
// and the menu.
#include <vector>

#include "platform/game_object.h"

namespace platform {
class World;
}

// The canvas root with the backdrop; returns the root.
platform::GameObject* BuildBackdrop(platform::World& world, const char* rootName);
// The title and subtitle, centred at `y` of `parent`.
void BuildTitle(platform::World& world, platform::GameObject* parent, float y, float scale = 1);
// Under a banner at the top of the screen, `parts` of `root` (children of
// the centred screen) shrink into the space below it, towards the screen's
// bottom, and take their places back when it goes.
void KeepClearOfTopBanner(platform::GameObject* root,
                          const std::vector<platform::GameObject*>& parts);
