#pragma once
// Signs drawn as pixel art on flat ground: numbers in a 3 x 5 font and the
// special bays' icons. Each fills `size.x` by `size.z` at y 0 (+z is the top
// of the sign), pixels merged into runs to keep the triangles few.
#include <string>
#include <vector>

#include "platform/mesh/mesh_data.h"

namespace content {

enum class SignIcon { Petrol, Power, Disabled, Taxi, Ambulance };

// `number` 1 .. 99 in the material colour.
platform::MeshData BuildNumberSign(int number, platform::Vec3 size);
platform::MeshData BuildIconSign(SignIcon icon, platform::Vec3 size);

// A picture of rows (top first) whose characters name colours: '.' is
// empty, 'm' the material colour, the rest fixed paints (see the source).
platform::MeshData BuildPixelSign(const std::vector<std::string>& rows, platform::Vec3 size);

}  // namespace content
