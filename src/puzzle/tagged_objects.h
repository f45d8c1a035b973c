#pragma once
// The objects below a container that carry a tag, inactive ones included:
// what the timed power-ups switch off and on again, and what the scene marks
// while they are off.
#include <vector>

#include "platform/game_object.h"

// Depth first, in child order; none without a container.
std::vector<platform::GameObject*> TaggedBelow(platform::GameObject* parent, const char* tag);
