#pragma once
// The puzzle's vehicle templates, in the order of the builder's vehicle
// list (lot_grid::VehicleKind): car, van, bus, and the car-out vehicle whose
// three bodies are the ambulance, the police car and the police van.
#include <vector>

#include "platform/object_template.h"

std::vector<platform::ObjectTemplate> PuzzleVehicleTemplates();
