/*
 * Builds the barrier objects on demand: the template list holds only names and builder functions.
 * Both builders take their size from the shared measures, make a common root with the collider,
 * tag, layer and hurdle components, then hang their own visible meshes under it. The collider is
 * one box on the root, so the meshes affect looks alone.
 */
#include "scenes/puzzle/barrier_templates.h"

#include "content/game_looks.h"
#include "content/look_names.h"
#include "platform/animator.h"
#include "platform/physics/physics.h"
#include "platform/world.h"
#include "puzzle_world/hurdle.h"
#include "puzzle_world/hurdle_info.h"
#include "puzzle_world/piece_measures.h"
#include "puzzle_world/puzzle_layers.h"
#include "puzzle_world/puzzle_tags.h"
#include "scenes/puzzle/template_parts.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;

// Width, height, length of a barrier template's box, metres.
Vec3 barrierSize(int index) {
  const piece_measures::BoxSize& b = piece_measures::kBarrierBodies[index];
  return {b.width, b.height, b.length};
}

GameObject* barrierRoot(World& world, const char* name, int index, Vec3 size) {
  GameObject* root = world.CreateObject(name);
  root->tag = puzzle_tags::kHurdle;
  root->layer = puzzle_layers::kHurdle.number;
  // Raised by half its height so that the box's bottom face lies at the root's y = 0.
  template_parts::AddBox(*root, size, {0, size.y / 2, 0});
  root->AddComponent<platform::Animator>();
  root->AddComponent<HurdleInfo>()->prefabIndex = index;
  root->AddComponent<Hurdle>();
  return root;
}

GameObject* roadBarrier(World& world) {
  const Vec3 size = barrierSize(0);
  GameObject* root = barrierRoot(world, "RoadBarrier", 0, size);
  template_parts::MeshChild(world, root, "Model", content::Look(world, look_names::kBarrier), size,
                            {0.9f, 0.2f, 0.15f, 1}, {0, size.y / 2, 0});
  return root;
}

GameObject* trafficCones(World& world) {
  const Vec3 size = barrierSize(1);
  GameObject* root = barrierRoot(world, "TrafficCones", 1, size);
  // Cones stand at x = -0.75, 0 and 0.75; each is 0.5 wide, so the row spans -1 to 1.
  for (int i = 0; i < 3; ++i)
    template_parts::MeshChild(world, root, "Cone" + std::to_string(i),
                              content::Look(world, look_names::kCone), {0.5f, size.y, 0.5f},
                              {1, 0.45f, 0.05f, 1}, {-0.75f + 0.75f * i, size.y / 2, 0});
  return root;
}

}  // namespace

std::vector<platform::ObjectTemplate> PuzzleBarrierTemplates() {
  // The order must match the index each builder stores in prefabIndex: 0 for the road barrier, 1
  // for the cones.
  return {{"RoadBarrier", roadBarrier}, {"TrafficCones", trafficCones}};
}
