// The garage's pictures, drawn by the game itself: a studio far from the
// menu's screen with each pack's vehicle on a patch of asphalt and a camera
// that draws it once into the pack's picture.
#include "content/game_looks.h"
#include "content/look_names.h"
#include "content/pack_looks.h"
#include "frontend/picture_once.h"
#include "platform/render.h"
#include "platform/world.h"
#include "scenes/frontend/menu_scene_parts.h"

namespace menu_scene {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;

// Where the studio stands and how far apart its sets are, metres.
constexpr float kStudioX = 500;
constexpr float kSetSpacing = 40;
constexpr float kTrailRowZ = 60;
// A car body: width, height, length, metres.
const Vec3 kCarSize{1.9f, 1.4f, 3.9f};
// Tyre marks behind the car: count, spacing and size, metres.
constexpr int kMarks = 7;
constexpr float kMarkSpacing = 0.55f;

GameObject* mesh(World& world, GameObject* parent, const char* name, platform::MeshHandle handle,
                 Vec3 size, Color color, Vec3 at) {
  GameObject* o = world.CreateObject(name, parent);
  o->transform().localPosition = at;
  auto* r = o->AddComponent<platform::MeshRenderer>();
  r->mesh = handle;
  r->size = size;
  r->color = color;
  return o;
}

GameObject* set(World& world, const std::string& name, Vec3 at) {
  GameObject* s = world.CreateObject(name);
  s->transform().localPosition = at;
  mesh(world, s, "Ground", content::Look(world, look_names::kAsphalt), {12, 0.1f, 12},
       {0.36f, 0.38f, 0.42f, 1}, {0, -0.05f, 0});
  return s;
}

void camera(World& world, GameObject* holder, const std::string& picture, Vec3 target) {
  GameObject* cam = world.CreateObject("Camera", holder);
  cam->transform().localPosition = {5.6f, 4.0f, 6.4f};
  cam->transform().LookAt(target);
  auto* c = cam->AddComponent<platform::Camera>();
  c->fieldOfView = 36;
  c->targetTexture = picture;
  c->backgroundColor = {0.55f, 0.75f, 0.95f, 1};
  cam->AddComponent<PictureOnce>();
}

void car(World& world, GameObject* s, int pack) {
  GameObject* body = mesh(world, s, "Car", content::Look(world, look_names::kCarPacks[pack]),
                          kCarSize, content::VehiclePackColor(pack), {0, kCarSize.y / 2 + 0.1f, 0});
  body->transform().setEulerAngles({0, 20, 0});
}

}  // namespace

std::string VehiclePackPicture(int pack) {
  return "pack_vehicle_" + std::to_string(pack);
}

std::string TrailPackPicture(int pack) {
  return "pack_trail_" + std::to_string(pack);
}

void BuildPackPictures(World& world) {
  GameObject* sun = world.CreateObject("StudioSun");
  sun->transform().setEulerAngles({55, 145, 0});
  sun->AddComponent<platform::Light>();
  for (int i = 0; i < content::kPackCount; ++i) {
    GameObject* v =
        set(world, "VehicleSet" + std::to_string(i), {kStudioX + i * kSetSpacing, 0, 0});
    car(world, v, i);
    camera(world, v, VehiclePackPicture(i), v->transform().position() + Vec3{0, 0.7f, 0});
    GameObject* t =
        set(world, "TrailSet" + std::to_string(i), {kStudioX + i * kSetSpacing, 0, kTrailRowZ});
    car(world, t, 0);
    for (int m = 0; m < kMarks; ++m)
      for (float side : {-0.7f, 0.7f})
        mesh(world, t, "Mark", platform::Meshes::kBox, {0.34f, 0.02f, 0.42f},
             content::TrailPackColor(i).withAlpha(1 - 0.1f * m),
             {side - 0.35f * (m + 2) * 0.35f, 0.02f, -kCarSize.z / 2 - m * kMarkSpacing});
    camera(world, t, TrailPackPicture(i), t->transform().position() + Vec3{0, 0.4f, -1.5f});
  }
}

}  // namespace menu_scene
