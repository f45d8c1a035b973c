#pragma once
// The puzzle scene "ZazurirEvu": the session controller, the level root with
// the level state and the builder, the level camera with its anchors, the
// light and the screen.
namespace platform {
class World;
}

void BuildPuzzleScene(platform::World& world);
// Registers "ZazurirEvu" with the world's scene manager.
void RegisterPuzzleScene(platform::World& world);
