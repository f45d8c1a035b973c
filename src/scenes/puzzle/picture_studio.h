#pragma once
// The pictures of the puzzle's popups, drawn by the game's own renderer
// from its own models: a studio far from the lot where each picture has a
// set and a camera that draws it while a popup shows it (the challenge
// introduction's three vehicles, the pedestrian notices' three scenes).
#include <array>
#include <string>

namespace platform {
class World;
}

struct PictureNames {
  std::string ambulance, policeCar, policeVan;
  std::array<std::string, 3> pedestrians;
};

void BuildPictureStudio(platform::World& world, const PictureNames& names);
