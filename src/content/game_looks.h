#pragma once
// The game's meshes in a world's mesh library: every look of look_names.h,
// registered on first use, so that a template can ask for its look in any
// world (the game's, a tool's, a test's) without a start-up step.
#include <string_view>

#include "platform/mesh/mesh_handle.h"

namespace platform {
class MeshLibrary;
class World;
}  // namespace platform

namespace content {

// Adds every look of the game to `library` (looks it holds already stay).
void RegisterGameLooks(platform::MeshLibrary& library);

// The handle of the game's look `name` in the world's library. A name the
// game has no look for is a logged error and draws nothing.
platform::MeshHandle Look(platform::World& world, std::string_view name);
// Whether the game has a look called `name` (nothing is logged).
bool HasLook(platform::World& world, std::string_view name);

// The parking-area ground of square cells `cell` metres wide inset `margin`
// metres (BuildLotMesh), a flat ground look registered on first use.
platform::MeshHandle LotLook(platform::World& world, float cell, float margin);

}  // namespace content
