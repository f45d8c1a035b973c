#include "scenes/puzzle/pedestrian_templates.h"

#include "content/game_looks.h"
#include "content/look_names.h"
#include "platform/animator.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "puzzle/snapshot_camera.h"
#include "puzzle_world/character_info.h"
#include "puzzle_world/piece_measures.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"
#include "scenes/puzzle/hover.h"
#include "scenes/puzzle/route_paint.h"
#include "scenes/puzzle/template_parts.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using platform::World;

// The walking body's collider: a person-sized box standing on the ground.
const Vec3 kBodySize{piece_measures::kPedestrianBody.width, piece_measures::kPedestrianBody.height,
                     piece_measures::kPedestrianBody.length};
// The model is drawn this much larger than the body; the ring round its feet, metres.
const Vec3 kModelScale{1.5f, 1.3f, 1.5f};
const Vec3 kRingSize{1.9f, 0.02f, 1.9f};
const platform::Color kRingColor{1.0f, 0.5f, 0.08f, 1};
// The sign over the head, and the colour of the painted route (metres).
const Vec3 kSignSize{2.0f, 0.02f, 2.0f};
const Vec3 kSignAt{0, 3.0f, 0};
const platform::Color kRouteColor{1.0f, 0.86f, 0.3f, 1};
// The camera that pictures a hit: in front of the walker, looking back at
// it and down, far enough and level enough that the whole drawn walker
// (2.2 m tall) shows, head and feet, with the vehicle beside it; from 2 m
// away at 30 degrees down the picture's top edge cut through the head.
const Vec3 kSnapshotAt{0, 2.6f, 3.4f};
constexpr float kSnapshotPitch = 24;
// The forward ray starts just in front of the body, at chest height (metres).
const Vec3 kRayPoint{0, 1.0f, kBodySize.z / 2 + 0.05f};

template <class Walker>
GameObject* pedestrian(World& world, const char* name, int index, platform::Color clothes) {
  GameObject* root = world.CreateObject(name);
  root->AddComponent<CharacterInfo>()->prefabIndex = index;
  GameObject* body = world.CreateObject("Walker", root);
  body->tag = puzzle_tags::kGranny;
  template_parts::AddBox(*body, kBodySize, {0, kBodySize.y / 2, 0});
  // Moved by its walker, not by forces.
  auto* rb = body->AddComponent<platform::Rigidbody>();
  rb->useGravity = false;
  rb->setKinematic(true);
  body->AddComponent<platform::Animator>();
  // Drawn larger than its body and over an orange ring, so that a player
  // sees every pedestrian from the camera high above the lot.
  template_parts::MeshChild(world, body, "Model", content::Look(world, look_names::kWalker),
                            kBodySize * kModelScale, clothes,
                            {0, kBodySize.y * kModelScale.y / 2, 0});
  GameObject* ring =
      template_parts::MeshChild(world, body, "Ring", content::Look(world, look_names::kRing),
                                kRingSize, kRingColor, {0, 0.04f, 0});
  ring->GetComponent<platform::MeshRenderer>()->castShadows = false;
  // A warning sign hovers over the head, as wide as a car, reading the same
  // way whichever way the pedestrian walks.
  GameObject* sign = template_parts::MeshChild(world, body, "Sign",
                                               content::Look(world, look_names::kPedestrianSign),
                                               kSignSize, platform::Color::white(), kSignAt);
  sign->GetComponent<platform::MeshRenderer>()->castShadows = false;
  auto* hover = sign->AddComponent<Hover>();
  hover->amplitude = 0.15f;
  hover->spin = 0;
  hover->worldYaw = true;
  GameObject* feet = template_parts::Marker(world, body, "Feet", {0, 0, 0});
  GameObject* rayPoint = template_parts::Marker(world, body, "RayPoint", kRayPoint);
  GameObject* snapshot = world.CreateObject("SnapshotCamera", body);
  snapshot->transform().localPosition = kSnapshotAt;
  snapshot->transform().setLocalEulerAngles({kSnapshotPitch, 180, 0});
  auto* cam = snapshot->AddComponent<platform::Camera>();
  cam->targetTexture = "snapshot";
  cam->setEnabled(false);
  snapshot->AddComponent<SnapshotCamera>()->snapCam = cam;
  auto* walker = body->AddComponent<Walker>();
  walker->speed = kPedestrianSpeed;
  walker->fwdRayPoint = rayPoint;
  // Arrival is measured from the feet (Waypoints1), level with the route points.
  walker->player = feet;
  world.CreateObject("Route", root);
  // Its route on the ground, painted when the builder has given it.
  root->AddComponent<RoutePaint>()->color = kRouteColor;
  return root;
}

}  // namespace

std::vector<platform::ObjectTemplate> PuzzlePedestrianTemplates() {
  return {
      {"Granny",
       [](World& w) {
         return pedestrian<Waypoints>(w, "Granny", 0, {0.95f, 0.25f, 0.6f, 1});
       }},
      {"GrannyWalker",
       [](World& w) {
         return pedestrian<Waypoints1>(w, "GrannyWalker", 1, {0.2f, 0.85f, 0.95f, 1});
       }},
  };
}
