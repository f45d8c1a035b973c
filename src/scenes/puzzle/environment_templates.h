#pragma once
// The puzzle's environment templates, one per lot of lot_grid::kLots (the
// builder's envPatchIndex), and the camera anchor that frames each lot.
//
// Each template holds ten variants (children 0 to 9, inactive until the
// builder keeps one), each with the boss piece (child 0) and the car-out
// piece (child 1), inactive, and the whole lot: the ground, the lot walls
// "PARKING WALLS", the exit route "LEVEL PATH", the exit zone ("parkingTag"
// triggers), the boundary ("boundaries" triggers), the exit barrier
// "parking_arm" with its gate ("parking"), the road and some scenery.
// Child 10 holds the surroundings every variant shares.
//
// Around the parking area (columns x rows cells) lie, outwards: the exit
// zone, the walls, the boundary strip, and the exit road, whose lane runs
// round the lot clockwise seen from above (+z side towards +x, +x side
// towards -z, -z side towards -x, -x side towards +z) and leaves north past
// the exit barrier:
//   P0 (+x,+z corner) -> P1 (+x,-z) -> P2 (-x,-z) -> P3 (north end, -x side).
#include <vector>

#include "platform/math.h"
#include "platform/object_template.h"
#include "puzzle_world/lot_grid.h"

struct LotFrame {
  // Half the parking area, metres.
  float halfWidth, halfDepth;
  // Wall lines: x of the +-x walls, z of the +-z walls, metres.
  float wallX, wallZ;
  // Centre of the road lane beyond the walls.
  float roadX, roadZ;
  // Where the exit barrier stands and where the route ends, z in metres.
  float armZ, endZ;
};

LotFrame FrameOf(lot_grid::LotSize lot);

struct CameraPose {
  platform::Vec3 position;
  // Euler angles, degrees.
  platform::Vec3 euler;
};
// Looks nearly straight down from the south and frames the lot and its road
// on a portrait screen (540 x 960), between `topPixels` below its top and
// `bottomPixels` above its bottom: the band the HUD leaves to the lot.
CameraPose LotCameraPose(lot_grid::LotSize lot, float topPixels, float bottomPixels);
// The level camera's vertical field of view, degrees: the poses frame the
// lot with it.
inline constexpr float kLevelCameraFieldOfView = 45;

std::vector<platform::ObjectTemplate> PuzzleEnvironmentTemplates();
