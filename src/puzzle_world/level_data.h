#pragma once
// The level asset: one stored record per puzzle level, telling the builder
// which environment to show and what to place where. Fields in stored order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "puzzle_world/waypoint_info.h"

struct LevelData {
  // Capture guard of the authoring tool; the builder ignores it.
  bool dataAlreadyStored = false;
  // Free text naming the lot grid; read by nothing.
  std::string gridSize;
  // Environment template and camera anchor index.
  int32_t envPatchIndex = 0;
  // Which of the environment's first ten variants remains (0 to 9).
  int32_t envNum = 0;
  bool hasCharactersInIt = false;
  bool isCarOutLevel = false;
  bool isBossLevel = false;
  // Move budget of a boss level.
  int32_t totalMoves = 0;
  // Stored camera pose (metres, degrees); read by nothing.
  platform::Vec3 CameraPosition{0, 0, 0};
  platform::Vec3 CameraRotation{0, 0, 0};
  // Per vehicle: template index, world position (metres), Euler angles (degrees).
  std::vector<int32_t> vehiclePrefabIndexArr;
  std::vector<platform::Vec3> vehiclePOSArr;
  std::vector<platform::Vec3> vehicleROTArr;
  // Per barrier: template index, position, angles, local scale.
  std::vector<int32_t> hurdlePrefabIndexArr;
  std::vector<platform::Vec3> hurdlePOSArr;
  std::vector<platform::Vec3> hurdleROTArr;
  std::vector<platform::Vec3> hurdleSCLArr;
  // Per pedestrian: template index, position, angles, walking route.
  std::vector<int32_t> characterPrefabIndexArr;
  std::vector<platform::Vec3> characterPOSArr;
  std::vector<platform::Vec3> characterROTArr;
  std::vector<WaypointInfo> characterWPArr;

  bool operator==(const LevelData&) const = default;
};
