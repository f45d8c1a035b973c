#pragma once
// A small scene for the windowed tests: a camera looking down on a lot, a
// light, vehicles and a walker of the demo's own registered looks, the
// engine's primitives, a particle effect of its own, and an interface with a
// panel, a label and a button. It knows no game.
#include "platform/math.h"

namespace platform {
class Button;
class Text;
class World;
}  // namespace platform

namespace demo_scene {

// Where the button sits, in screen pixels (origin bottom-left) of a 540 x 960 screen.
inline constexpr float kButtonX = 270;
inline constexpr float kButtonY = 120;
inline constexpr const char* kButtonLabel = "PLAY";
inline constexpr const char* kClickedLabel = "CLICKED";

struct DemoScene {
  platform::Button* button = nullptr;
  platform::Text* label = nullptr;
  int* clicks = nullptr;
};

// Builds the scene; `vehicles` cars in a grid (the benchmark asks for ~40).
DemoScene Build(platform::World& world, int vehicles = 6);

}  // namespace demo_scene
