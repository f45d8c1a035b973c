#pragma once
// An authoring scene: the vehicles, barriers and pedestrians a level
// designer places by hand, which the capture tool turns into a level asset.
// It is stored as one JSON object:
//
//   {
//     "totalVehicles": 2,
//     "vehicles": [
//       {"prefab": 0, "position": [-5, 1, -7.5], "angles": [0, 0, 0]},
//       {"prefab": 2, "position": [1.25, 1, 3.75], "angles": [0, 270, 0]}
//     ],
//     "barriers": [
//       {"prefab": 1, "position": [3.75, 0, 8.75], "angles": [0, 90, 0], "scale": [1, 1, 1]}
//     ],
//     "pedestrians": [
//       {"prefab": 0, "position": [-6.25, 0, 0], "angles": [0, 0, 0],
//        "route": [{"position": [-6.25, 0, 0], "angles": [0, 0, 0]},
//                  {"position": [-6.25, 0, 5]}]}
//     ]
//   }
//
// - "vehicles" (required), "barriers" and "pedestrians" list the children
//   of the three containers in child order. Without "barriers" the barrier
//   container is empty. Without "pedestrians" the level has no pedestrian
//   container at all (the level state's `characters` stays unset, so the
//   capture leaves the asset's pedestrian fields alone); an empty list is a
//   container with no children.
// - "totalVehicles" is the level state's count of vehicles to capture, the
//   number of vehicles when absent.
// - Each entry names its object template either by "prefab", an index into
//   the template list of its own container (vehicles: Car, Van, Bus,
//   CarOutVehicle; barriers: RoadBarrier, TrafficCones; pedestrians:
//   Granny, GrannyWalker), or by "template", the name of any puzzle
//   template, which lets a designer put any template under any container,
//   as a hand-made scene allows. The capture reads the template's own
//   `prefabIndex`, not the one written here.
// - "position" (required) is the world position in metres; "angles" the
//   world Euler angles in degrees, (0, 0, 0) when absent; "scale" (barriers
//   only) the local scale, (1, 1, 1) when absent.
// - "route" (pedestrians only) lists the route points, each a scene object
//   with "position" and optional "angles", placed under the pedestrian's
//   route child and handed to its walker in order.
// Members not listed here are errors, so a misspelt one is never ignored.
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object_template.h"
#include "puzzle_world/level_data.h"

namespace platform {
class World;
}
class SpawnScriptableLevel;

namespace capture {

struct AuthoredPoint {
  platform::Vec3 position{0, 0, 0};
  platform::Vec3 angles{0, 0, 0};
};

struct AuthoredObject {
  platform::ObjectTemplate prefab;
  platform::Vec3 position{0, 0, 0};
  platform::Vec3 angles{0, 0, 0};
  platform::Vec3 scale{1, 1, 1};
  std::vector<AuthoredPoint> route;
};

struct AuthoringScene {
  int totalVehicles = 0;
  std::vector<AuthoredObject> vehicles;
  std::vector<AuthoredObject> barriers;
  bool hasPedestrianContainer = false;
  std::vector<AuthoredObject> pedestrians;
};

// Reads an authoring scene, resolving the templates against the puzzle's
// real ones. On failure `error` names `source` and the offending field
// (for example `vehicles[2].prefab`) and `scene` is left unchanged.
bool ReadAuthoringSceneText(const std::string& text, const std::string& source,
                            AuthoringScene& scene, std::string& error);

// Builds the scene in `world`: a level root "Level" with the level state
// (its containers "Vehicles", "Hurdles" and, when the scene has one,
// "Characters", and `totalVehicles`) and the capture tool filling `asset`,
// all at the world origin. Returns the capture tool; nothing has run yet.
SpawnScriptableLevel* BuildAuthoringScene(platform::World& world, const AuthoringScene& scene,
                                          std::shared_ptr<LevelData> asset);

}  // namespace capture
