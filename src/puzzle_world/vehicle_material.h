#pragma once
// A look a vehicle body can be given: the procedural variant the front end
// draws and its colour (the challenge materials of the session controller).
#include <string>

#include "platform/math.h"

struct VehicleMaterial {
  std::string variant;
  platform::Color color = platform::Color::white();
};
