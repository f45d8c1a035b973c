#pragma once
// Small builders shared by the puzzle's object templates and scene: a child
// with a mesh, a box collider, an effect.
#include <string>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/render.h"

namespace platform {
class BoxCollider;
class World;
}  // namespace platform

namespace template_parts {

// A child named `name` at `at` (local, metres) drawing `mesh` of `size`
// metres: an engine primitive (platform::Meshes) or a game look
// (content::Look).
platform::GameObject* MeshChild(platform::World& world, platform::GameObject* parent,
                                const std::string& name, platform::MeshHandle mesh,
                                platform::Vec3 size, platform::Color color,
                                platform::Vec3 at = {0, 0, 0});
// A box collider of full `size` centred at `center` (local, metres).
platform::BoxCollider* AddBox(platform::GameObject& object, platform::Vec3 size,
                              platform::Vec3 center = {0, 0, 0}, bool trigger = false);
// A child with a particle effect the front end draws by name (content/look_names.h).
platform::GameObject* EffectChild(platform::World& world, platform::GameObject* parent,
                                  const std::string& name, const std::string& effect,
                                  platform::Color color, float seconds, bool loop = false,
                                  platform::Vec3 at = {0, 0, 0});
// An empty child at `at`, rotated by `euler` degrees.
platform::GameObject* Marker(platform::World& world, platform::GameObject* parent,
                             const std::string& name, platform::Vec3 at,
                             platform::Vec3 euler = {0, 0, 0});

}  // namespace template_parts
