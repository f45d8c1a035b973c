#pragma once
namespace platform {
class World;
}

// Registers every scene of the game with the world's scene manager.
void RegisterScenes(platform::World& world);
