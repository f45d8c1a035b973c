/*
 * Builds the scene in two halves, first the world and then the interface. The demo's meshes and
 * its burst effect are registered before anything is placed, because the vehicles and the walker
 * need the returned handles and the particle system finds its effect by name. Small helpers place
 * meshes on the ground and lay out rectangles, so the builders are mostly tables of sizes and
 * positions. What a test needs afterwards, the button, its label and the click counter, is
 * returned as plain pointers to things kept alive by the world's objects.
 */
#include "demo_scene.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/game_object.h"
#include "platform/highlight.h"
#include "platform/mesh/mesh_builder.h"
#include "platform/mesh/mesh_library.h"
#include "platform/particle_library.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace demo_scene {
namespace {

using platform::Color;
using platform::MeshBuilder;
using platform::MeshHandle;
using platform::Paint;
using platform::Vec3;
namespace Meshes = platform::Meshes;

// The demo's own looks, registered as a game registers its own: a car of
// boxes and wheels tinted by its material, and a walker shadowed by a blob.
platform::MeshData carLook(Vec3 s) {
  MeshBuilder b;
  // Sizes scale with the box `s`, which is centred on the origin. For a height of 1.45 the wheel
  // radius is 0.261 and the body's underside lies at -0.725 + 0.261 = -0.464, level with the
  // axles. The cabin starts at 0, below the body's top at 0.116, so no gap shows between them.
  const float wheel = 0.18f * s.y;
  b.box({0, -s.y / 2 + wheel + 0.2f * s.y, 0}, {s.x, 0.4f * s.y, s.z}, Paint::body());
  b.box({0, 0.2f * s.y, -0.05f * s.z}, {0.85f * s.x, 0.4f * s.y, 0.5f * s.z},
        Paint::fixed({0.16f, 0.22f, 0.3f}));
  // The sign serves twice, as the side of the car and as the outward direction of the axle. Wheel
  // centres are one radius above the bottom of the box, so the tyres just touch the ground.
  for (float x : {-1.0f, 1.0f})
    for (float z : {-0.32f, 0.32f})
      b.wheel({x * s.x / 2, -s.y / 2 + wheel, z * s.z}, {x, 0, 0}, wheel, 0.2f, 8,
              Paint::fixed({0.07f, 0.07f, 0.08f}), Paint::fixed({0.6f, 0.6f, 0.65f}));
  // Set 0.01 in front of the body's front face; on the same plane the two would flicker.
  b.panel({0, -s.y / 2 + wheel + 0.25f * s.y, s.z / 2 + 0.01f}, {0, 0, 1}, {0, 1, 0},
          {0.3f * s.x, 0.05f * s.y}, Paint::glowing({1, 0.95f, 0.8f}));
  return b.take();
}

platform::MeshData walkerLook(Vec3 s) {
  MeshBuilder b;
  // The body spans -0.5 to 0.2 of the height, and the head is centred at 0.35, above it.
  b.box({0, -0.15f * s.y, 0}, {s.x, 0.7f * s.y, s.z}, Paint::body());
  b.sphere({0, 0.35f * s.y, 0}, Vec3{0.15f * s.y}, 4, 8, Paint::fixed({0.96f, 0.8f, 0.66f}));
  return b.take();
}

// A face that grows over the first half second, then stays.
void popEffect(const platform::BurstFrame& f, std::vector<platform::ParticleQuad>& out) {
  // At age 0.25 this is 0.5, so the face is 0.25 above the origin with size 0.275. The cap at 1
  // keeps it still afterwards.
  const float grow = std::min(1.0f, f.age / 0.5f);
  out.push_back({f.origin + Vec3{0, 0.5f * grow, 0}, platform::Vec2{0.55f * grow}, Color::white(),
                 platform::ParticleShape::FaceHappy, false});
}

struct Looks {
  MeshHandle car, walker;
};

// Both libraries belong to the given world, so the handles are to be used with that world only.
Looks registerLooks(platform::World& w) {
  auto& meshes = platform::MeshLibrary::of(w);
  platform::ParticleEffect pop;
  pop.name = "demo_pop";
  pop.burst = popEffect;
  platform::ParticleLibrary::of(w).add(pop);
  return {meshes.add({"demo_car", carLook}),
          meshes.add({"demo_walker", walkerLook, platform::MeshShadow::Blob})};
}

platform::MeshRenderer* mesh(platform::World& w, const char* name, MeshHandle look, Vec3 size,
                             Color color, Vec3 at, float yaw = 0) {
  auto* o = w.CreateObject(name);
  // Meshes are centred on their object: stand them on the ground.
  const float lift = look == Meshes::kPlane ? 0 : size.y / 2;
  // `at` is the point on the ground: a block 1.3 high placed at y = 0 gets its centre at 0.65.
  // Planes are flat and stay at `at`, whatever their height entry says.
  o->transform().localPosition = at + Vec3{0, lift, 0};
  o->transform().setLocalEulerAngles({0, yaw, 0});
  auto* r = o->AddComponent<platform::MeshRenderer>();
  r->mesh = look;
  r->size = size;
  r->color = color;
  return r;
}

void buildWorld(platform::World& w, int vehicles) {
  const Looks looks = registerLooks(w);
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

  // Slightly below the lot and the road, which lie over it; at the same height the surfaces would
  // fight for the same pixels.
  mesh(w, "Grass", Meshes::kPlane, {80, 1, 80}, {0.42f, 0.72f, 0.3f, 1}, {0, -0.02f, 0});
  mesh(w, "Lot", Meshes::kPlane, {24, 1, 30}, {0.3f, 0.31f, 0.34f, 1}, {0, 0, 0});
  mesh(w, "Road", Meshes::kPlane, {7, 1, 80}, {0.25f, 0.25f, 0.27f, 1}, {15.5f, 0, 0});
  mesh(w, "Kerb", Meshes::kBox, {0.4f, 0.25f, 30}, {0.85f, 0.18f, 0.15f, 1}, {12.2f, 0, 0});

  const Color paints[6] = {{0.95f, 0.25f, 0.2f, 1},  {0.2f, 0.5f, 0.95f, 1},
                           {1, 0.8f, 0.1f, 1},       {0.3f, 0.8f, 0.45f, 1},
                           {0.96f, 0.96f, 0.96f, 1}, {0.6f, 0.3f, 0.9f, 1}};
  for (int i = 0; i < vehicles; ++i) {
    // Six to a row. The long vehicles are numbers 3, 10, 17 and so on; as seven does not divide by
    // six, they move one column along with each row.
    const int col = i % 6, row = i / 6;
    const bool longOne = i % 7 == 3;
    const Vec3 size = longOne ? Vec3{2.2f, 2.4f, 6.5f} : Vec3{1.8f, 1.45f, 4.2f};
    // Vehicle 8 is column 2 of row 1: it stands at x = -6.5 + 5.2 = -1.3 and z = -10 + 5.5 = -4.5,
    // takes paint 3 and faces backwards like the rest of the odd rows. Adding the row shifts the
    // colours so that columns are not of one paint.
    auto* r = mesh(w, "Vehicle", looks.car, size, paints[(col + row) % 6],
                   {-6.5f + col * 2.6f, 0, -10 + row * 5.5f}, row % 2 ? 180.0f : 0.0f);
    r->gameObject().tag = "Selectable";
    if (i == 0)
      r->gameObject().AddComponent<platform::OutlineHighlight>()->ConstantOn({0, 1, 1, 1});
  }
  mesh(w, "Post", Meshes::kCylinder, {0.4f, 1.1f, 0.4f}, {0.9f, 0.9f, 0.2f, 1}, {6, 0, 9});
  mesh(w, "Ball", Meshes::kSphere, {0.75f, 0.75f, 0.75f}, {1, 0.45f, 0.08f, 1}, {4, 0, 9});
  mesh(w, "Walker", looks.walker, {0.6f, 1.7f, 0.4f}, {0.8f, 0.3f, 0.6f, 1}, {2, 0, 9});
  mesh(w, "Block", Meshes::kBox, {5, 1.3f, 0.4f}, Color::white(), {9.5f, 0, 14});

  auto* pop = w.CreateObject("Pop");
  // Just above the roof of the first vehicle, which stands at the same x and z.
  pop->transform().localPosition = {-6.5f, 1.5f, -10};
  auto* ps = pop->AddComponent<platform::ParticleSystem>();
  // Has to match the name given in registerLooks exactly.
  ps->effect = "demo_pop";
  ps->duration = 3;
  ps->loop = true;
  ps->playOnAwake = true;
}

platform::RectTransform* rect(platform::GameObject* o, platform::Vec2 anchor,
                              platform::Vec2 position, platform::Vec2 size) {
  auto* r = o->AddComponent<platform::RectTransform>();
  // Both anchors on one point make `size` the actual size and `position` an offset from that point
  // of the parent. The top bar, for example, hangs 60 below the top edge.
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
  auto* lr = rect(labelObj, {0, 0}, {0, 0}, {0, 0});
  // Pulls the anchors apart to the button's corners; with a zero size delta the label then fills
  // the button whatever its size.
  lr->anchorMax = {1, 1};
  d.label = labelObj->AddComponent<platform::Text>();
  d.label->text = kButtonLabel;
  d.label->fontSize = 48;
  d.label->color = Color::white();

  // The listener's copy keeps the counter alive after this function returns. The raw pointer in
  // the result is therefore good only as long as the button keeps that listener.
  auto clicks = std::make_shared<int>(0);
  d.clicks = clicks.get();
  // A copy of the pointer, so that the listener does not refer to the local `d`.
  platform::Text* label = d.label;
  d.button->onClick.AddListener([label, clicks] {
    ++*clicks;
    label->text = kClickedLabel;
  });
  return d;
}

}  // namespace

DemoScene Build(platform::World& world, int vehicles) {
  // Held in a local so that it covers both halves; it ends only after the interface is built.
  auto scope = world.construction();
  buildWorld(world, vehicles);
  return buildInterface(world);
}

}  // namespace demo_scene
