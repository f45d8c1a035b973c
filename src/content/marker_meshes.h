#pragma once
// Markers the game draws over its board, each lying flat and facing up (the
// level camera looks nearly straight down), filling `size` metres: x across,
// y its thickness, z along, front towards +z. Painted in the material
// colour (the renderer's tint), except the hand.
#include "platform/mesh/mesh_data.h"

namespace content {

// A double-headed arrow along z: the axis a selected vehicle drives on.
platform::MeshData BuildAxisArrowMesh(platform::Vec3 size);
// An arrow pointing to +z: the way the hint's move drives its vehicle.
platform::MeshData BuildHintArrowMesh(platform::Vec3 size);
// A five-pointed star: the vehicle a challenge asks to drive out.
platform::MeshData BuildStarMesh(platform::Vec3 size);
// A flat ring: the warning circle under a pedestrian.
platform::MeshData BuildRingMesh(platform::Vec3 size);
// Dashes round the edge of size.x by size.z, size.y high, on a dark rim.
platform::MeshData BuildFrameMesh(platform::Vec3 size);
// A walking figure on a yellow field with a black edge, facing up.
platform::MeshData BuildPedestrianSignMesh(platform::Vec3 size);
// Zebra bars across the whole width, one about every 0.6 m along z.
platform::MeshData BuildCrossingMesh(platform::Vec3 size);
// A pointing hand, the index finger towards +z, skin-coloured.
platform::MeshData BuildHandMesh(platform::Vec3 size);

}  // namespace content
