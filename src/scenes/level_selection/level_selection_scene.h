#pragma once
// The map of the levels: 66 tiles, eleven rows of six, each a
// LevelInformation button, under a bar with the way back and the stars.
namespace platform {
class World;
}

void BuildLevelSelectionScene(platform::World& world);
void RegisterLevelSelectionScene(platform::World& world);
