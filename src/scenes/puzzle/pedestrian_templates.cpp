#include "scenes/puzzle/pedestrian_templates.h"

#include "content/game_looks.h"
#include "content/look_names.h"
#include "platform/animator.h"
#include "platform/physics/physics.h"
#include "platform/world.h"
#include "puzzle/snapshot_camera.h"
#include "puzzle_world/character_info.h"
#include "puzzle_world/piece_measures.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"
#include "scenes/puzzle/template_parts.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using platform::World;

// The walking body's collider: a person-sized box standing on the ground.
const Vec3 kBodySize{piece_measures::kPedestrianBody.width, piece_measures::kPedestrianBody.height,
                     piece_measures::kPedestrianBody.length};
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
  template_parts::MeshChild(world, body, "Model", content::Look(world, look_names::kWalker),
                            kBodySize, clothes, {0, kBodySize.y / 2, 0});
  GameObject* feet = template_parts::Marker(world, body, "Feet", {0, 0, 0});
  GameObject* rayPoint = template_parts::Marker(world, body, "RayPoint", kRayPoint);
  GameObject* snapshot = world.CreateObject("SnapshotCamera", body);
  snapshot->transform().localPosition = {0, 2.2f, 2.0f};
  snapshot->transform().setLocalEulerAngles({30, 180, 0});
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
  return root;
}

}  // namespace

std::vector<platform::ObjectTemplate> PuzzlePedestrianTemplates() {
  return {
      {"Granny",
       [](World& w) {
         return pedestrian<Waypoints>(w, "Granny", 0, {0.55f, 0.35f, 0.6f, 1});
       }},
      {"GrannyWalker",
       [](World& w) {
         return pedestrian<Waypoints1>(w, "GrannyWalker", 1, {0.3f, 0.5f, 0.35f, 1});
       }},
  };
}
