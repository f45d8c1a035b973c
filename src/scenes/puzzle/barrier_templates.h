#pragma once
// The puzzle's barrier templates, in the order of the builder's barrier
// list: a road barrier and a row of traffic cones, each blocking one lane
// (spanning local x, standing on the ground).
#include <vector>

#include "platform/object_template.h"

std::vector<platform::ObjectTemplate> PuzzleBarrierTemplates();
