#include "scenes/puzzle/vehicle_templates.h"

#include <array>
#include <string>

#include "content/game_looks.h"
#include "content/look_names.h"
#include "content/pack_looks.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/physics/physics.h"
#include "platform/world.h"
#include "progress/save_data.h"
#include "puzzle/constant_highlighting.h"
#include "puzzle/cs_highlighter_controller.h"
#include "puzzle_world/lot_grid.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/piece_measures.h"
#include "puzzle_world/puzzle_layers.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/stay_script.h"
#include "scenes/puzzle/hover.h"
#include "scenes/puzzle/template_parts.h"
#include "scenes/puzzle/vehicle_paint.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;
using template_parts::EffectChild;
using template_parts::MeshChild;

// Mass of a vehicle body, kilograms: light enough that the pedestrian-hit
// impulse of 20 kg m/s throws it up by about a metre (5 m/s).
constexpr float kVehicleMass = 4;
// A body's underside stays this far above the ground, metres, so a parked
// vehicle never touches the ground collider.
constexpr float kGroundClearance = 0.25f;
// Exit-point sensor: across the road, height, along the road, metres.
const Vec3 kSensorSize{3.0f, 4.0f, 6.0f};
constexpr int kEmojis = 4;
// The marks of a challenge's target vehicle.
const platform::Color kTargetColor{1.0f, 0.86f, 0.1f, 1};

struct Body {
  // A look of content/look_names.h.
  const char* look;
  Color color;
  bool siren = false;
};

struct VehicleSpec {
  const char* name;
  int prefabIndex;
  int firstPackMaterialIndex;
  bool carOut;
  std::vector<Body> bodies;
  // Width, height, length of the body, metres, and the speed factor, from
  // piece_measures by prefabIndex (the kind).
  Vec3 size{};
  float speed = 0;
};

std::vector<Body> packBodies(const char* const looks[]) {
  std::vector<Body> bodies;
  for (int i = 0; i < look_names::kVehiclePackCount; ++i)
    bodies.push_back({looks[i], content::VehiclePackColor(i)});
  return bodies;
}

std::vector<Body> carOutBodies() {
  std::vector<Body> bodies;
  for (const CarOutBody& b : CarOutBodies()) bodies.push_back({b.look, b.color, true});
  return bodies;
}

std::vector<VehicleSpec> specs() {
  std::vector<VehicleSpec> list{
      {"Car", lot_grid::kCar, 1, false, packBodies(look_names::kCarPacks)},
      {"Van", lot_grid::kVan, 2, false, packBodies(look_names::kVanPacks)},
      {"Bus", lot_grid::kBus, 0, false, packBodies(look_names::kBusPacks)},
      {"CarOutVehicle", lot_grid::kCarOut, 0, true, carOutBodies()},
  };
  for (VehicleSpec& spec : list) {
    const piece_measures::BoxSize& b = piece_measures::kVehicleBodies[spec.prefabIndex];
    spec.size = {b.width, b.height, b.length};
    spec.speed = piece_measures::kVehicleSpeeds[spec.prefabIndex];
  }
  return list;
}

GameObject* exitPoint(World& world, GameObject* holder, const std::string& name) {
  GameObject* point = world.CreateObject(name, holder);
  GameObject* sensor = world.CreateObject("Sensor", point);
  sensor->AddComponent<StayScript>();
  template_parts::AddBox(*sensor, kSensorSize, {0, 0, 0}, true);
  return point;
}

std::vector<MovementScript::ObjectRef> emojis(World& world, GameObject* vehicle, const char* name,
                                              const char* effect, Color color, float top) {
  GameObject* holder = world.CreateObject(name, vehicle);
  std::vector<MovementScript::ObjectRef> list;
  for (int i = 0; i < kEmojis; ++i)
    list.emplace_back(EffectChild(world, holder, std::string(effect) + std::to_string(i), effect,
                                  color, 1.2f, false, {0, top + 0.6f, 0}));
  return list;
}

void addBodies(World& world, GameObject* bodyParent, const VehicleSpec& spec, float centreY) {
  for (size_t i = 0; i < spec.bodies.size(); ++i) {
    const Body& b = spec.bodies[i];
    GameObject* body = MeshChild(world, bodyParent, "Body" + std::to_string(i),
                                 content::Look(world, b.look), spec.size, b.color, {0, centreY, 0});
    if (b.siren) {
      auto* siren = body->AddComponent<platform::AudioSource>();
      siren->clip = {"siren", 1.5f};
      siren->loop = true;
      siren->playOnAwake = true;
    }
    body->SetActive(false);
  }
}

// The vehicle a challenge asks to drive out: outlined, a star hovering over
// its roof, for the whole challenge.
void markTarget(World& world, GameObject* vehicle, float top) {
  vehicle->AddComponent<ConstantHighlighting>()->color = kTargetColor;
  GameObject* star =
      MeshChild(world, vehicle, "TargetStar", content::Look(world, look_names::kStar),
                {1.8f, 0.06f, 1.8f}, kTargetColor, {0, top + 1.0f, 0});
  star->GetComponent<platform::MeshRenderer>()->castShadows = false;
  star->AddComponent<Hover>();
}

GameObject* buildVehicle(World& world, const VehicleSpec& spec) {
  GameObject* root = world.CreateObject(spec.name);
  root->tag = puzzle_tags::kDraggable;
  root->layer = puzzle_layers::kVehicles.number;
  const float bottom = kGroundClearance - lot_grid::kVehicleRootHeight;
  const float centreY = bottom + spec.size.y / 2;
  const float top = bottom + spec.size.y;
  template_parts::AddBox(*root, spec.size, {0, centreY, 0});
  auto* body = root->AddComponent<platform::Rigidbody>();
  body->mass = kVehicleMass;
  body->setKinematic(true);
  root->AddComponent<platform::AudioSource>();
  root->AddComponent<platform::Animator>();
  // The outline that flashes while the hammer waits for its target.
  root->AddComponent<CSHighlighterController>();

  auto* m = root->AddComponent<MovementScript>();
  root->AddComponent<VehiclePaint>();
  m->isCarOutVehicle = spec.carOut;
  m->prefabIndex = spec.prefabIndex;
  m->FirstPackMaterialIndex = spec.firstPackMaterialIndex;
  m->speed = spec.speed;
  m->frontExplosionEffectDist = spec.size.z / 2;
  m->backExplosionEffectDist = spec.size.z / 2;
  m->hitSound = platform::AudioClip{"hit", 0.5f};
  m->parkSound = platform::AudioClip{"park", 0.8f};
  m->skidSound = platform::AudioClip{"skid", 0.6f};
  m->FrontBackpointDistance = lot_grid::kRoadOffset;

  GameObject* bodies = world.CreateObject("Body", root);
  addBodies(world, bodies, spec, centreY);
  m->bodyParent = bodies;
  GameObject* points = world.CreateObject("Points", root);
  m->pointsObj = points;
  m->points = {exitPoint(world, points, "Point0"), exitPoint(world, points, "Point1")};
  m->explosionEffect =
      EffectChild(world, root, "ExplosionEffect", look_names::kEffectHit, {1, 0.6f, 0.1f, 1}, 0.6f);
  GameObject* arm = MeshChild(world, root, "Arm", platform::Meshes::kBox, {0.15f, 0.15f, 0.6f},
                              {0.95f, 0.8f, 0.65f, 1}, {spec.size.x / 2 + 0.1f, top - 0.5f, 0.3f});
  arm->SetActive(false);
  m->arm = arm;
  // The tyre marks take the look of the trail pack the player chose.
  const SaveData* save = SaveData::Instance(world);
  GameObject* trail = EffectChild(world, root, "TyresTrail", look_names::kEffectTrail,
                                  content::TrailPackColor(save ? save->currentTrailPack : 0), 1,
                                  true, {0, bottom, -spec.size.z / 2});
  trail->SetActive(false);
  m->tyresTrail = trail;
  GameObject* engine = world.CreateObject("EngineSound", root);
  auto* engineSource = engine->AddComponent<platform::AudioSource>();
  engineSource->clip = {"engine", 2};
  engineSource->loop = true;
  engineSource->playOnAwake = true;
  engine->SetActive(false);
  m->engineSound = engine;
  m->angryEmojies =
      emojis(world, root, "AngryEmojis", look_names::kEffectEmojiAngry, {1, 0.3f, 0.2f, 1}, top);
  m->happyEmojies =
      emojis(world, root, "HappyEmojis", look_names::kEffectEmojiHappy, {1, 0.9f, 0.2f, 1}, top);
  if (spec.carOut) markTarget(world, root, top);
  // Placed inactive: the builder activates it once its fields are set.
  root->SetActive(false);
  return root;
}

}  // namespace

const std::array<CarOutBody, 3>& CarOutBodies() {
  // The ambulance, the police car and the police van: bodies of the police
  // pack (light bars on the roof, white doors) in colours of their own.
  static const std::array<CarOutBody, 3> bodies{{
      {look_names::kVanPacks[4], Color::white()},
      {look_names::kCarPacks[4], {0.1f, 0.12f, 0.4f, 1}},
      {look_names::kVanPacks[4], {0.1f, 0.16f, 0.48f, 1}},
  }};
  return bodies;
}

std::vector<platform::ObjectTemplate> PuzzleVehicleTemplates() {
  std::vector<platform::ObjectTemplate> list;
  for (const VehicleSpec& spec : specs())
    list.push_back({spec.name, [spec](World& world) { return buildVehicle(world, spec); }});
  return list;
}
