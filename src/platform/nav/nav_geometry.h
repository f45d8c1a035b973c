#pragma once
// What a navigation mesh is built from: the walkable surfaces, the
// obstacles cut out of them and the areas that cost more to cross, each a
// box standing upright (turned about y), and the measures of the agents the
// mesh is for. Plain data, so a test or a tool can build a mesh without a
// scene.
#include <vector>

#include "platform/math.h"

namespace platform {

// Area ids of the mesh: 0 is never walked, 1 is plain walkable ground,
// 2 .. kMaxNavArea are areas a crowd may give a cost of its own.
inline constexpr int kNavNotWalkable = 0;
inline constexpr int kNavWalkable = 1;
inline constexpr int kMaxNavArea = 31;

struct NavBox {
  // Centre and full size, metres, world space.
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
  // Turn about +y, degrees.
  float yaw = 0;
  // For area boxes: the id the box gives the walkable ground inside it.
  int area = kNavWalkable;
};

struct NavBuildSettings {
  // Voxel size across and up, metres: finer is more exact and slower.
  float cellSize = 0.25f;
  float cellHeight = 0.1f;
  // The agents, metres: how far they keep from edges and obstacles, how
  // tall they are, how high a step they climb.
  float agentRadius = 1.0f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.3f;
  // Steepest walkable slope, degrees.
  float agentMaxSlope = 30;
};

struct NavGeometry {
  // Their top faces are the walkable ground.
  std::vector<NavBox> surfaces;
  // The ground under them (and the agent radius around it) is not walkable.
  std::vector<NavBox> obstacles;
  // The walkable ground under them takes their area id.
  std::vector<NavBox> areas;
};

}  // namespace platform
