/*
 * Puts a minimal screen under the lot scene's name when the world has no scene of that name yet.
 * Registration stores only a builder; when it runs, it creates a canvas with a message naming the
 * scene and a button that loads the main menu.
 */
#include "stand_in_scenes.h"

#include <string>

#include "frontend/scene_names.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace {

using platform::GameObject;
using platform::World;

constexpr const char* kStandIn = " (a stand-in for the tests)";
constexpr const char* kBackCaption = "BACK TO THE MENU";
constexpr const char* kBackButtonName = "BackButton";

// A null `parent`, as for the canvas, leaves the object without a parent.
GameObject* widget(World& world, GameObject* parent, const char* name, platform::Vec2 at,
                   platform::Vec2 size) {
  GameObject* o = world.CreateObject(name, parent);
  auto* rect = o->AddComponent<platform::RectTransform>();
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return o;
}

void buildStandIn(World& world, const std::string& sceneName) {
  // Held until the function returns, so the whole tree and its listener are put together within
  // one construction scope.
  auto scope = world.construction();
  GameObject* canvas = widget(world, nullptr, "Canvas", {0, 0}, {540, 960});
  canvas->AddComponent<platform::Image>()->color = {0.1f, 0.12f, 0.2f, 1};
  auto* text =
      widget(world, canvas, "Message", {0, 100}, {500, 60})->AddComponent<platform::Text>();
  text->text = sceneName + kStandIn;
  GameObject* back = widget(world, canvas, kBackButtonName, {0, -100}, {300, 80});
  back->AddComponent<platform::Image>()->color = {0.95f, 0.7f, 0.1f, 1};
  auto* button = back->AddComponent<platform::Button>();
  auto* caption = widget(world, back, "Label", {0, 0}, {300, 60})->AddComponent<platform::Text>();
  caption->text = kBackCaption;
  caption->color = platform::Color::black();
  World* w = &world;
  button->onClick.AddListener([w] { w->scenes().LoadScene(scene_names::kMainMenu); });
}

}  // namespace

void RegisterStandInScenes(World& world) {
  for (const char* name : {scene_names::kLot}) {
    if (world.scenes().has(name)) continue;  // the real one was registered
    // Captures the pointer and not the text, so a name listed above must live as long as the
    // registration, as a constant does.
    world.scenes().registerScene(name, [name](World& w) { buildStandIn(w, name); });
  }
}
