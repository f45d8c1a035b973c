#pragma once
// A material a vehicle body can be given (the challenge materials of the
// session controller): its name, and the colour it paints the body's mesh
// in. The body keeps its mesh.
#include <string>

#include "platform/math.h"

struct VehicleMaterial {
  std::string name;
  platform::Color color = platform::Color::white();
};
