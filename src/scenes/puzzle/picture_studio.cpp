/*
 * Builds six small outdoor sets under one root object, each with its own camera that renders into
 * a texture named by the caller. Every set is made by set(), which returns the set's object; the
 * models are then added as its children, so their positions are measured from that set's centre.
 * The vehicle pictures take set indexes 0 to 2 and the pedestrian scenes 3 to 5. The cameras draw
 * only while their picture is shown.
 */
#include "scenes/puzzle/picture_studio.h"

#include <string>

#include "content/game_looks.h"
#include "content/look_names.h"
#include "content/vehicle_palettes.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/world.h"
#include "puzzle_world/lot_grid.h"
#include "puzzle_world/piece_measures.h"
#include "scenes/puzzle/template_parts.h"
#include "scenes/puzzle/vehicle_templates.h"

namespace {

namespace ln = look_names;
using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;
using template_parts::MeshChild;

// The studio stands far beyond every lot and the level camera's reach
// (metres along x), one set 40 m from the next.
constexpr float kStudioX = 2000;
// Set 0 stands at x 2000 and set 5 at 2200. Each ground patch is 16 m wide, which leaves 24 m of
// empty space between neighbours.
constexpr float kSetSpacing = 40;
const Color kSky{0.55f, 0.78f, 0.96f, 1};
// Larger than the pedestrian's measured body, by half in width and length and by 30% in height. It
// is used only for these pictures.
const Vec3 kPersonSize{piece_measures::kPedestrianBody.width * 1.5f,
                       piece_measures::kPedestrianBody.height * 1.3f,
                       piece_measures::kPedestrianBody.length * 1.5f};
const Color kPersonColor{0.95f, 0.25f, 0.6f, 1};
const Color kRingColor{1.0f, 0.5f, 0.08f, 1};

// The kind must be a valid index into kVehicleBodies. Length goes on z, so a vehicle with yaw 0
// lies along the z axis.
Vec3 vehicleSize(int kind) {
  const piece_measures::BoxSize& b = piece_measures::kVehicleBodies[kind];
  return {b.width, b.height, b.length};
}

// A set: its own patch of lot and a camera drawing `picture` when shown.
GameObject* set(World& world, GameObject* studio, int index, const std::string& picture,
                Vec3 cameraAt, Vec3 lookAt) {
  GameObject* o = world.CreateObject(picture, studio);
  o->transform().localPosition = {static_cast<float>(index) * kSetSpacing, 0, 0};
  MeshChild(world, o, "Ground", content::LotLook(world, lot_grid::kCellSize, 0.5f), {16, 0.02f, 16},
            Color::white(), {0, 0, 0});
  GameObject* cam = world.CreateObject("Camera", o);
  cam->transform().localPosition = cameraAt;
  // LookAt runs after the camera is placed, because the direction depends on both points. It takes
  // a world position, while lookAt is measured from the set: for set 3, {0, 0, 0.5} becomes {2120,
  // 0, 0.5}.
  cam->transform().LookAt(o->transform().TransformPoint(lookAt));
  auto* camera = cam->AddComponent<platform::Camera>();
  camera->targetTexture = picture;
  camera->onlyWhenShown = true;
  camera->fieldOfView = 40;
  camera->backgroundColor = kSky;
  return o;
}

GameObject* vehicle(World& world, GameObject* parent, const std::string& name, const char* look,
                    Vec3 size, Color color, Vec3 at, float yaw) {
  // The given point is on the ground; the mesh is placed by its centre, so it is raised by half
  // its height to stand on it.
  GameObject* v = MeshChild(world, parent, name, content::Look(world, look), size, color,
                            at + Vec3{0, size.y / 2, 0});
  v->transform().setLocalEulerAngles({0, yaw, 0});
  return v;
}

GameObject* person(World& world, GameObject* parent, Vec3 at, float yaw) {
  // The yaw sits on this parent object, so the model, the ring and anything attached later turn
  // together.
  GameObject* p = world.CreateObject("Pedestrian", parent);
  p->transform().localPosition = at;
  p->transform().setLocalEulerAngles({0, yaw, 0});
  MeshChild(world, p, "Model", content::Look(world, ln::kWalker), kPersonSize, kPersonColor,
            {0, kPersonSize.y / 2, 0});
  MeshChild(world, p, "Ring", content::Look(world, ln::kRing), {1.9f, 0.02f, 1.9f}, kRingColor,
            {0, 0.04f, 0})
      ->GetComponent<platform::MeshRenderer>()
      ->castShadows = false;
  return p;
}

// Degrees about the vertical: the vehicle's front and left side face the
// camera.
constexpr float kCarOutYaw = 215;

// The three vehicles a challenge asks to drive out, three quarters on: a
// still picture, drawn once when shown.
void carOutSets(World& world, GameObject* studio, const PictureNames& names) {
  // The order must match that of CarOutBodies, since one index picks both the picture and the
  // body.
  const std::string* pictures[3] = {&names.ambulance, &names.policeCar, &names.policeVan};
  for (int i = 0; i < 3; ++i) {
    GameObject* o = set(world, studio, i, *pictures[i], {0, 4.6f, -9.0f}, {0, 0.9f, 0});
    const CarOutBody& body = CarOutBodies()[static_cast<size_t>(i)];
    vehicle(world, o, "Vehicle", body.look, vehicleSize(lot_grid::kCarOut), body.color, {0, 0, 0},
            kCarOutYaw);
  }
}

// The pedestrian notices: one walking across the lot past parked cars; one
// crossing in front of a car that waits; one stopped by the car before it.
void pedestrianSets(World& world, GameObject* studio, const PictureNames& names) {
  // Entries 0, 1, 3 and 4 are used below, so the palette must hold at least five colours.
  const auto palette = content::VehiclePalette(0);
  const Vec3 car = vehicleSize(lot_grid::kCar);
  const Vec3 eye{0, 8.5f, -9.5f};
  GameObject* walk = set(world, studio, 3, names.pedestrians[0], eye, {0, 0, 0.5f});
  vehicle(world, walk, "Left", ln::kCarPacks[0], car, palette[1], {-2.5f, 0, 0.5f}, 0);
  vehicle(world, walk, "Right", ln::kCarPacks[0], car, palette[3], {2.5f, 0, 0.5f}, 180);
  person(world, walk, {0, 0, 0.5f}, 0);
  MeshChild(world, walk, "Way", content::Look(world, ln::kAxisArrow), {0.9f, 0.04f, 2.4f},
            kRingColor, {0, 0.05f, -1.6f});

  GameObject* wait = set(world, studio, 4, names.pedestrians[1], eye, {0, 0, 0.5f});
  vehicle(world, wait, "Car", ln::kCarPacks[0], car, palette[0], {0, 0, -2.0f}, 0);
  // The arrow is a child of the person, so the 90 degree turn applies to it too: its 1.8 m forward
  // offset lies along x, across the car's line.
  GameObject* crossing = person(world, wait, {0.8f, 0, 1.6f}, 90);
  MeshChild(world, crossing, "Way", content::Look(world, ln::kAxisArrow), {0.9f, 0.04f, 2.6f},
            kRingColor, {0, 0.05f, 1.8f});

  GameObject* stop = set(world, studio, 5, names.pedestrians[2], eye, {0, 0, 0.5f});
  // The car stands 3.2 m from the pedestrian along z. The half turn faces the figure back towards
  // it, and no arrow is added because this one stands still.
  vehicle(world, stop, "Car", ln::kCarPacks[0], car, palette[4], {0, 0, -1.2f}, 0);
  person(world, stop, {0, 0, 2.0f}, 180);
}

}  // namespace

void BuildPictureStudio(World& world, const PictureNames& names) {
  GameObject* studio = world.CreateObject("PictureStudio");
  studio->transform().localPosition = {kStudioX, 0, 0};
  carOutSets(world, studio, names);
  pedestrianSets(world, studio, names);
}
