#pragma once
// A light stand-in for the lot scene in the puzzle's tests, which only need
// to see it opened and left: an empty screen that says so, with the way back
// to the menu.
namespace platform {
class World;
}

void RegisterStandInScenes(platform::World& world);
