#pragma once
// The puzzle's vehicle templates, in the order of the builder's vehicle
// list (lot_grid::VehicleKind): car, van, bus, and the car-out vehicle whose
// three bodies are the ambulance, the police car and the police van.
#include <array>
#include <vector>

#include "platform/math.h"
#include "platform/object_template.h"

std::vector<platform::ObjectTemplate> PuzzleVehicleTemplates();

// The car-out vehicle's bodies in order, as the challenge pictures show them
// too: a look of content/look_names.h and its paint.
struct CarOutBody {
  const char* look;
  platform::Color color;
};
const std::array<CarOutBody, 3>& CarOutBodies();
