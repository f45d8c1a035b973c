#pragma once
// Everything the game hands the engine to draw and play, registered in one
// world's libraries: its meshes, particle effects, sounds and the pictures
// the engine draws for it. Called once at
// start-up (again changes nothing); templates also register the looks on
// their first use (game_looks.h).
namespace platform {
class World;
}

namespace content {

void RegisterGameContent(platform::World& world);

}  // namespace content
