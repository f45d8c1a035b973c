#include "scenes/puzzle/ui_parts.h"

#include "platform/world.h"

namespace ui_parts {

using platform::GameObject;

GameObject* Widget(platform::World& world, GameObject* parent, const std::string& name,
                   platform::Vec2 at, platform::Vec2 size, bool active) {
  GameObject* o = world.CreateObject(name, parent);
  auto* rect = o->AddComponent<platform::RectTransform>();
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  o->SetActive(active);
  return o;
}

platform::Text* Label(platform::World& world, GameObject* parent, const std::string& name,
                      platform::Vec2 at, const std::string& text, int fontSize,
                      platform::Color color) {
  GameObject* o = Widget(world, parent, name, at, {kScreenW - 40, fontSize * 1.6f});
  auto* t = o->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

GameObject* Panel(platform::World& world, GameObject* parent, const std::string& name, bool active,
                  platform::Color color) {
  GameObject* o = Widget(world, parent, name, {0, 0}, {kScreenW, kScreenH}, active);
  o->AddComponent<platform::Image>()->color = color;
  return o;
}

GameObject* ButtonWidget(platform::World& world, GameObject* parent, const std::string& name,
                         platform::Vec2 at, const std::string& caption, bool active) {
  GameObject* o = Widget(world, parent, name, at, {200, 70}, active);
  o->AddComponent<platform::Image>()->color = {0.95f, 0.7f, 0.1f, 1};
  o->AddComponent<platform::Button>();
  // The caption spans its button and no more: the text shrinks to fit it.
  platform::Text* label = Label(world, o, "Label", {0, 0}, caption, 24, platform::Color::black());
  label->gameObject().GetComponent<platform::RectTransform>()->sizeDelta = {192, 66};
  return o;
}

}  // namespace ui_parts
