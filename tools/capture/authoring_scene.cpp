// Builds an authoring scene in the engine from the puzzle's real templates.
#include "capture/authoring_scene.h"

#include "platform/world.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/capture/spawn_scriptable_level.h"
#include "puzzle_world/collision_matrix.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"

namespace capture {

namespace {

using platform::GameObject;
using platform::World;

// Route point objects, named as the level builder names its own.
constexpr const char* kRoutePointPrefix = "WP";

GameObject* place(World& world, const AuthoredObject& entry, GameObject* container) {
  GameObject* o =
      world.Instantiate(entry.prefab, entry.position, platform::QuatFromEuler(entry.angles));
  o->SetParent(container, true);
  // Templates such as the vehicles' come inactive, for the builder to set
  // them up first; a hand-placed object is simply there.
  o->SetActive(true);
  return o;
}

template <class Walker>
bool handRoute(GameObject& body, const std::vector<platform::Ref<GameObject>>& points) {
  auto* walker = body.GetComponent<Walker>();
  if (walker) walker->waypoints = points;
  return walker != nullptr;
}

// The route points go under the pedestrian's route child (child 1) and to
// the walker on its body (child 0), as in a hand-made scene.
void placeRoute(World& world, GameObject& pedestrian, const std::vector<AuthoredPoint>& route) {
  GameObject* holder = pedestrian.childCount() > 1 ? pedestrian.child(1) : &pedestrian;
  std::vector<platform::Ref<GameObject>> points;
  for (size_t e = 0; e < route.size(); ++e) {
    GameObject* point = world.CreateObject(kRoutePointPrefix + std::to_string(e), holder);
    point->transform().setPosition(route[e].position);
    point->transform().setEulerAngles(route[e].angles);
    points.emplace_back(point);
  }
  if (pedestrian.childCount() == 0) return;
  GameObject& body = *pedestrian.child(0);
  if (!handRoute<Waypoints>(body, points)) handRoute<Waypoints1>(body, points);
}

}  // namespace

SpawnScriptableLevel* BuildAuthoringScene(World& world, const AuthoringScene& scene,
                                          std::shared_ptr<LevelData> asset) {
  ApplyPuzzleCollisionMatrix(world);
  auto scope = world.construction();
  GameObject* root = world.CreateObject("Level");
  GameObject* vehicles = world.CreateObject("Vehicles", root);
  GameObject* hurdles = world.CreateObject("Hurdles", root);
  auto* level = root->AddComponent<LevelFunctionality>();
  level->vehiclesContainer = vehicles;
  level->hurldesParentObj = hurdles;
  level->totalVehicles = scene.totalVehicles;
  for (const auto& v : scene.vehicles) place(world, v, vehicles);
  for (const auto& b : scene.barriers) place(world, b, hurdles)->transform().localScale = b.scale;
  if (scene.hasPedestrianContainer) {
    GameObject* characters = world.CreateObject("Characters", root);
    level->characters = characters;
    for (const auto& p : scene.pedestrians)
      placeRoute(world, *place(world, p, characters), p.route);
  }
  auto* tool = root->AddComponent<SpawnScriptableLevel>();
  tool->lvlData = std::move(asset);
  return tool;
}

}  // namespace capture
