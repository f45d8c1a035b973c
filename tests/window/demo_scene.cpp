/*
 * Builds a fixed parking lot scene with a chosen number of vehicles, and a small interface over it
 * whose button changes its label and counts clicks. Build fills the world first and then the
 * interface, inside one construction scope. Two helpers do the repeated work, one placing meshes
 * on the ground and one anchoring interface rectangles. The returned DemoScene holds plain
 * pointers to the button, the label and the click count, so it must not be used after the world
 * that owns them is gone.
 */
#include "demo_scene.h"

#include <memory>

#include "platform/game_object.h"
#include "platform/highlight.h"
#include "platform/render.h"
#include "platform/render_variants.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace demo_scene {
namespace {

namespace rv = platform::render_variants;
using platform::Color;
using platform::Vec3;

// The position given is the point on the ground under the mesh, and yaw is in degrees about the
// vertical axis.
platform::MeshRenderer* mesh(platform::World& w, const char* name, platform::MeshKind kind,
                             const char* variant, Vec3 size, Color color, Vec3 at, float yaw = 0) {
  auto* o = w.CreateObject(name);
  // Meshes are centred on their object: stand them on the ground.
  const float lift = kind == platform::MeshKind::Plane ? 0 : size.y / 2;
  // A kerb 0.25 high is raised by 0.125, so its underside rests at the given height. Planes are
  // not raised.
  o->transform().localPosition = at + Vec3{0, lift, 0};
  o->transform().setLocalEulerAngles({0, yaw, 0});
  auto* r = o->AddComponent<platform::MeshRenderer>();
  r->mesh = kind;
  r->variant = variant;
  r->size = size;
  r->color = color;
  return r;
}

void buildWorld(platform::World& w, int vehicles) {
  auto* cam = w.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().localPosition = {0, 26, -17};
  cam->transform().setLocalEulerAngles({58, 0, 0});
  auto* camera = cam->AddComponent<platform::Camera>();
  camera->fieldOfView = 50;
  cam->AddComponent<platform::OutlineRenderer>();

  auto* sun = w.CreateObject("Sun");
  sun->transform().setLocalEulerAngles({50, -30, 0});
  sun->AddComponent<platform::Light>();

  // Slightly below zero, so the lot and the road, both at height 0, lie over the grass instead of
  // sharing its plane.
  mesh(w, "Grass", platform::MeshKind::Plane, rv::kPlaneGrass, {80, 1, 80}, Color::white(),
       {0, -0.02f, 0});
  mesh(w, "Lot", platform::MeshKind::Plane, rv::kPlaneParkingBays, {24, 1, 30}, Color::white(),
       {0, 0, 0});
  mesh(w, "Road", platform::MeshKind::Plane, rv::kPlaneRoad, {7, 1, 80}, Color::white(),
       {15.5f, 0, 0});
  // The lot ends at x = 12 and so does the road's near side (15.5 - 3.5). The kerb covers 12.0 to
  // 12.4, along that seam.
  mesh(w, "Kerb", platform::MeshKind::Box, rv::kBoxKerb, {0.4f, 0.25f, 30}, Color::white(),
       {12.2f, 0, 0});

  const Color paints[6] = {{0.95f, 0.25f, 0.2f, 1},  {0.2f, 0.5f, 0.95f, 1},
                           {1, 0.8f, 0.1f, 1},       {0.3f, 0.8f, 0.45f, 1},
                           {0.96f, 0.96f, 0.96f, 1}, {0.6f, 0.3f, 0.9f, 1}};
  const platform::MeshKind kinds[3] = {platform::MeshKind::Car, platform::MeshKind::Van,
                                       platform::MeshKind::Bus};
  for (int i = 0; i < vehicles; ++i) {
    // Six to a row: vehicle 8 gets column 2, row 1, so it stands at x = -1.3, z = -4.5.
    const int col = i % 6, row = i / 6;
    // The bus test comes first and wins over the van test. Vehicle 5 is a bus (5 % 3 is 2 and 5
    // divides by 5), vehicle 3 is a van, and vehicle 10 meets both tests and is a bus.
    const auto kind = kinds[(i / 6 + i) % 3 == 2 && i % 5 == 0 ? 2 : (i % 7 == 3 ? 1 : 0)];
    const Vec3 size = kind == platform::MeshKind::Bus   ? Vec3{2.4f, 2.8f, 7.5f}
                      : kind == platform::MeshKind::Van ? Vec3{2.0f, 2.1f, 4.8f}
                                                        : Vec3{1.8f, 1.45f, 4.2f};
    // The column picks the variant, so kVehiclePacks needs at least six entries. Adding the row to
    // the paint index shifts the colours by one per row, so neighbours in a column differ. Odd
    // rows are turned to face the other way.
    auto* r = mesh(w, "Vehicle", kind, rv::kVehiclePacks[col], size, paints[(col + row) % 6],
                   {-6.5f + col * 2.6f, 0, -10 + row * 5.5f}, row % 2 ? 180.0f : 0.0f);
    r->gameObject().tag = "Draggable";
    // Only the first vehicle is outlined, so the scene shows highlighted and plain vehicles
    // together.
    if (i == 0)
      r->gameObject().AddComponent<platform::OutlineHighlight>()->ConstantOn({0, 1, 1, 1});
  }
  mesh(w, "Barrier", platform::MeshKind::Barrier, rv::kBarrierStriped, {2, 1.1f, 0.5f},
       Color::white(), {6, 0, 9});
  mesh(w, "Cone", platform::MeshKind::Cone, "", {0.5f, 0.75f, 0.5f}, Color::white(), {4, 0, 9});
  mesh(w, "Granny", platform::MeshKind::Person, rv::kPersonGranny, {0.6f, 1.7f, 0.4f},
       {0.8f, 0.3f, 0.6f, 1}, {2, 0, 9});
  mesh(w, "Gate", platform::MeshKind::Gate, "", {5, 1.3f, 0.4f}, Color::white(), {9.5f, 0, 14});

  // Placed at the first vehicle's x and z, just above a car's 1.45 height. It does not depend on
  // that vehicle, so it is there with zero vehicles too.
  auto* emoji = w.CreateObject("Emoji");
  emoji->transform().localPosition = {-6.5f, 1.5f, -10};
  auto* ps = emoji->AddComponent<platform::ParticleSystem>();
  ps->effect = rv::kEffectEmojiHappy;
  ps->duration = 3;
  ps->loop = true;
  ps->playOnAwake = true;
}

// Both anchors are set to the same point, so the size given is the rectangle's own size and not an
// addition to its parent's.
platform::RectTransform* rect(platform::GameObject* o, platform::Vec2 anchor,
                              platform::Vec2 position, platform::Vec2 size) {
  auto* r = o->AddComponent<platform::RectTransform>();
  r->anchorMin = r->anchorMax = anchor;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return r;
}

DemoScene buildInterface(platform::World& w) {
  DemoScene d;
  auto* canvas = w.CreateObject("Canvas");
  auto* top = w.CreateObject("TopBar", canvas);
  rect(top, {0.5f, 1}, {0, -60}, {500, 90});
  top->AddComponent<platform::Image>()->color = {1, 1, 1, 0.92f};
  auto* title = w.CreateObject("Title", top);
  rect(title, {0.5f, 0.5f}, {0, 0}, {480, 80});
  auto* t = title->AddComponent<platform::Text>();
  t->text = "LEVEL 1";
  t->fontSize = 44;
  t->color = {0.15f, 0.2f, 0.35f, 1};

  auto* buttonObj = w.CreateObject("Button", canvas);
  rect(buttonObj, {0.5f, 0}, {0, kButtonY}, {300, 100});
  buttonObj->AddComponent<platform::Image>()->color = {0.2f, 0.75f, 0.35f, 1};
  d.button = buttonObj->AddComponent<platform::Button>();
  auto* labelObj = w.CreateObject("Label", buttonObj);
  // Moving the far anchor to the opposite corner stretches the label over the whole button; the
  // zero size then adds no margin.
  auto* lr = rect(labelObj, {0, 0}, {0, 0}, {0, 0});
  lr->anchorMax = {1, 1};
  d.label = labelObj->AddComponent<platform::Text>();
  d.label->text = kButtonLabel;
  d.label->fontSize = 48;
  d.label->color = Color::white();

  // The listener shares ownership of the count, which keeps it alive after this function returns.
  // The pointer in the result is valid only while the listener exists.
  auto clicks = std::make_shared<int>(0);
  d.clicks = clicks.get();
  // The listener captures this pointer by value, because the local result it comes from ends with
  // the function.
  platform::Text* label = d.label;
  d.button->onClick.AddListener([label, clicks] {
    ++*clicks;
    label->text = kClickedLabel;
  });
  return d;
}

}  // namespace

DemoScene Build(platform::World& world, int vehicles) {
  // Held until both parts are built, since the returned value is made before the scope closes.
  auto scope = world.construction();
  buildWorld(world, vehicles);
  return buildInterface(world);
}

}  // namespace demo_scene
