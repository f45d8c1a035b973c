/*
 * Small factories from which the lot's objects and widgets are put together. Each creates a child
 * or adds a component, sets its fields and returns what the caller is likely to adjust further,
 * except TapVolume, which returns nothing. Nothing is kept between calls. Mesh and Floating place
 * their child in the parent's space, while Marker uses world space, and the widget helpers lay out
 * in pixels relative to the parent's rectangle.
 */
#include "scenes/lot/lot_parts.h"

#include "content/game_looks.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/world.h"

namespace lot_parts {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Both anchors meet in one point, so the widget has a fixed size that does not follow its
// parent's.
platform::RectTransform* rect(GameObject* o, Vec2 anchor, Vec2 at, Vec2 size) {
  auto* r = o->AddComponent<platform::RectTransform>();
  r->anchorMin = r->anchorMax = anchor;
  r->anchoredPosition = at;
  r->sizeDelta = size;
  return r;
}

}  // namespace

// Position and yaw are relative to the parent, so a part moves and turns with the stand or bay it
// belongs to.
GameObject* Mesh(platform::World& world, GameObject* parent, const std::string& name,
                 const std::string& look, Vec3 size, platform::Color color, Vec3 at, float yaw) {
  GameObject* o = world.CreateObject(name, parent);
  o->transform().localPosition = at;
  o->transform().setLocalEulerAngles({0, yaw, 0});
  auto* r = o->AddComponent<platform::MeshRenderer>();
  r->mesh = content::Look(world, look);
  r->size = size;
  r->color = color;
  return o;
}

GameObject* Marker(platform::World& world, GameObject* parent, const std::string& name, Vec3 at,
                   float yaw) {
  GameObject* o = world.CreateObject(name, parent);
  // Set through the world position although the object has a parent, so asset points can be used
  // unconverted. The parent should already be placed, because moving it later carries the marker
  // along.
  o->transform().setPosition(at);
  o->transform().setRotation(platform::QuatFromEuler({0, yaw, 0}));
  return o;
}

// Adds the box to the given object rather than to a child, so a hit reports that object and its
// tag.
void TapVolume(GameObject& object, Vec3 size, Vec3 center, bool enabled) {
  auto* box = object.AddComponent<platform::BoxCollider>();
  box->size = size;
  box->center = center;
  box->setEnabled(enabled);
}

GameObject* Floating(platform::World& world, GameObject* parent, const std::string& name,
                     float height, Vec2 size) {
  GameObject* o = world.CreateObject(name, parent);
  // The height is local and straight up, so it sits over the parent's origin whatever the parent's
  // yaw.
  o->transform().localPosition = {0, height, 0};
  o->AddComponent<platform::WorldAnchor>();
  rect(o, {0.5f, 0.5f}, {0, 0}, size);
  return o;
}

platform::Text* Label(platform::World& world, GameObject* parent, const std::string& name,
                      const std::string& text, int fontSize, platform::Color color, Vec2 size,
                      Vec2 at) {
  GameObject* o = world.CreateObject(name, parent);
  rect(o, {0.5f, 0.5f}, at, size);
  auto* t = o->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  // Presses go through labels: the reward over a waiting car must not keep
  // a tap from its stand, and a button's caption leaves the press to the button.
  t->raycastTarget = false;
  return t;
}

GameObject* Panel(platform::World& world, GameObject* parent, const std::string& name, Vec2 anchor,
                  Vec2 at, Vec2 size, platform::Color color) {
  GameObject* o = world.CreateObject(name, parent);
  rect(o, anchor, at, size);
  auto* image = o->AddComponent<platform::Image>();
  image->color = color;
  // Panels over the lot let presses through to it unless they hold a button.
  image->raycastTarget = false;
  return o;
}

// Unlike Panel, this leaves the image's raycastTarget at its default.
GameObject* Cover(platform::World& world, GameObject* parent, const std::string& name,
                  platform::Color color) {
  GameObject* o = world.CreateObject(name, parent);
  auto* r = o->AddComponent<platform::RectTransform>();
  // Anchors in opposite corners with no size difference make the widget follow its parent's size.
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  r->sizeDelta = {0, 0};
  o->AddComponent<platform::Image>()->color = color;
  return o;
}

platform::Image* Bar(platform::World& world, GameObject* frame, platform::Color fill) {
  GameObject* o = world.CreateObject("Filler", frame);
  auto* r = o->AddComponent<platform::RectTransform>();
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  // Eight pixels less than the frame in both directions leaves a border of 4 on each side: a 100
  // by 20 frame gets a 92 by 12 filler.
  r->sizeDelta = {-8, -8};
  auto* image = o->AddComponent<platform::Image>();
  image->color = fill;
  image->raycastTarget = false;
  return image;
}

}  // namespace lot_parts
