#pragma once
// Stand-ins for the scenes still to come ("MainMenu", "LotManagementAStar"):
// an empty screen that says so and offers the way back to the puzzle.
namespace platform {
class World;
}

void RegisterPlaceholderScenes(platform::World& world);
