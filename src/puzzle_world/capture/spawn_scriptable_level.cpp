/*
 * Copies a hand-built scene into the level asset through two sequences that share the asset and
 * the level state. The main one checks the scene, writes the pedestrians' placement in one go,
 * then stores vehicles and barriers one per step. If there are pedestrians it also starts the
 * route copy, which waits for the recordings and runs alongside. Either can end first, so
 * completion depends on both.
 */
#include "puzzle_world/capture/spawn_scriptable_level.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/character_info.h"
#include "puzzle_world/hurdle_info.h"
#include "puzzle_world/movement_script.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// The pedestrians record their routes before their first frame; the copy
// waits this long (seconds of game time) to be sure they have.
constexpr float kRouteCopyDelay = 0.2f;

// Whole-degree angles come back from a rotation with float round-off
// (180.00002). The builder tells the four facings apart only to 1e-5, so
// kept noise would build a vehicle that faces -z with no driving axis.
// Angles this close to a whole degree are stored as that degree, in [0, 360).
constexpr float kWholeDegreeSnap = 1e-3f;

// Example: 180.00002 lies within 0.001 of 180 and is stored as 180, while 45.3 is kept as it is.
// Snapping comes before wrapping, so 359.9996 becomes 360 first and then 0.
float tidyAngle(float degrees) {
  const float whole = std::round(degrees);
  if (std::fabs(degrees - whole) < kWholeDegreeSnap) degrees = whole;
  // + 0: no negative zero in the asset.
  return platform::WrapDegrees(degrees) + 0.0f;
}

Vec3 tidyAngles(Vec3 euler) {
  return {tidyAngle(euler.x), tidyAngle(euler.y), tidyAngle(euler.z)};
}

Vec3 worldAngles(const GameObject& object) {
  return tidyAngles(object.transform().eulerAngles());
}

std::string childText(const char* container, size_t index, const GameObject& child) {
  return std::string(container) + " child " + std::to_string(index) + " \"" + child.name + "\"";
}

// Every child of `container` (or only the first `count`) must carry T.
template <class T>
std::optional<std::string> missingComponent(const GameObject& container, const char* field,
                                            const char* component, size_t count) {
  // `count` must not exceed the container's child count; sceneProblem compares the two before it
  // asks about vehicles.
  for (size_t i = 0; i < count; ++i)
    if (!container.child(i)->GetComponent<T>())
      return childText(field, i, *container.child(i)) + " has no " + component;
  return std::nullopt;
}

// What keeps the scene from being captured, checked before anything is written.
std::optional<std::string> sceneProblem(const LevelFunctionality* level) {
  // The order matters: each container is tested before it is dereferenced, and the first problem
  // found is the one reported.
  if (!level) return "no LevelFunctionality on the capture's object";
  if (!level->vehiclesContainer) return "vehiclesContainer is not set";
  if (!level->hurldesParentObj) return "hurldesParentObj is not set";
  const GameObject& vehicles = *level->vehiclesContainer;
  // A negative totalVehicles counts as 0. Children beyond this number are neither checked nor
  // captured.
  const size_t wanted = static_cast<size_t>(std::max(0, level->totalVehicles));
  if (vehicles.childCount() < wanted)
    return "vehiclesContainer has " + std::to_string(vehicles.childCount()) +
           " children, fewer than totalVehicles (" + std::to_string(wanted) + ")";
  if (auto p =
          missingComponent<MovementScript>(vehicles, "vehiclesContainer", "MovementScript", wanted))
    return p;
  const GameObject& barriers = *level->hurldesParentObj;
  if (auto p = missingComponent<HurdleInfo>(barriers, "hurldesParentObj", "HurdleInfo",
                                            barriers.childCount()))
    return p;
  // Pedestrians are optional, so a level without that container passes.
  if (!level->characters) return std::nullopt;
  const GameObject& people = *level->characters;
  return missingComponent<CharacterInfo>(people, "characters", "CharacterInfo",
                                         people.childCount());
}

void capturePedestrians(LevelData& data, const GameObject& characters) {
  const size_t n = characters.childCount();
  // Set even when the container has no children; the arrays are then empty.
  data.hasCharactersInIt = true;
  data.characterPrefabIndexArr.assign(n, 0);
  data.characterPOSArr.assign(n, Vec3{0, 0, 0});
  data.characterROTArr.assign(n, Vec3{0, 0, 0});
  for (size_t i = 0; i < n; ++i) {
    const GameObject& child = *characters.child(i);
    // Dereferenced without a test because sceneProblem found a CharacterInfo on every child, and
    // no wait lies between that check and this call.
    data.characterPrefabIndexArr[i] = child.GetComponent<CharacterInfo>()->prefabIndex;
    data.characterPOSArr[i] = child.transform().position();
    data.characterROTArr[i] = worldAngles(child);
  }
}

// A copy of the recorded route, sized by its count as the asset expects.
WaypointInfo copyRoute(const WaypointInfo& recorded) {
  // The count decides the size, not the recorded arrays. With a count of 3 and two recorded
  // positions, the third stays (0, 0, 0); recorded entries past the count are dropped.
  WaypointInfo route;
  route.waypointsCount = std::max(0, recorded.waypointsCount);
  const size_t n = static_cast<size_t>(route.waypointsCount);
  route.waypointPOSArr.assign(n, Vec3{0, 0, 0});
  route.waypointROTArr.assign(n, Vec3{0, 0, 0});
  for (size_t e = 0; e < n && e < recorded.waypointPOSArr.size(); ++e)
    route.waypointPOSArr[e] = recorded.waypointPOSArr[e];
  for (size_t e = 0; e < n && e < recorded.waypointROTArr.size(); ++e)
    route.waypointROTArr[e] = tidyAngles(recorded.waypointROTArr[e]);
  return route;
}

}  // namespace

void SpawnScriptableLevel::Start() {
  _zazurirEvuLvl = GetComponent<LevelFunctionality>();
  // Overwrites any delay set before the first frame.
  delay = platform::WaitForSeconds{0.01f};
  if (!lvlData) {
    stop("no level asset to fill");
    return;
  }
  if (!lvlData->dataAlreadyStored) StartCoroutine(SaveData());
}

// A capture that stopped early never sets saveCompleted_, so this stays false; a polling tool has
// to look at problem() as well.
bool SpawnScriptableLevel::finished() const {
  return saveCompleted_ && !world().sequences().running(routeCopy_);
}

// Only records and logs the reason. It does not end a running sequence, so the sequences return
// right after calling it.
void SpawnScriptableLevel::stop(std::string why) {
  problem_ = std::move(why);
  platform::Debug::LogError("Level capture stopped: " + problem_);
}

platform::Sequence SpawnScriptableLevel::SaveData() {
  co_await delay;
  if (auto p = sceneProblem(_zazurirEvuLvl.get())) {
    stop(*p);
    co_return;
  }
  // This reference is used across the waits below, so lvlData must keep holding the same asset
  // until the sequence ends.
  LevelData& data = *lvlData;
  platform::Ref<GameObject> vehicles = _zazurirEvuLvl->vehiclesContainer;
  platform::Ref<GameObject> barriers = _zazurirEvuLvl->hurldesParentObj;
  if (_zazurirEvuLvl->characters) {
    capturePedestrians(data, *_zazurirEvuLvl->characters);
    // The handle is kept for finished(). In a small scene, three vehicles and two barriers need
    // only five short waits, so the layout can be complete before the routes are.
    routeCopy_ = StartCoroutine(SetWaypointsInfo());
  }

  // Read once, so a later change of totalVehicles alters neither the array sizes nor the loop.
  const size_t total = static_cast<size_t>(std::max(0, _zazurirEvuLvl->totalVehicles));
  data.vehiclePrefabIndexArr.assign(total, 0);
  data.vehiclePOSArr.assign(total, Vec3{0, 0, 0});
  data.vehicleROTArr.assign(total, Vec3{0, 0, 0});
  for (size_t i = 0; i < total; ++i) {
    // The scene may change between steps; a vehicle that went is an error, not a crash.
    if (!vehicles || i >= vehicles->childCount() ||
        !vehicles->child(i)->GetComponent<MovementScript>()) {
      stop("vehiclesContainer child " + std::to_string(i) + " went away during the capture");
      co_return;
    }
    // Looked up afresh in each step, so no child pointer is carried across a wait.
    const GameObject& v = *vehicles->child(i);
    data.vehiclePrefabIndexArr[i] = v.GetComponent<MovementScript>()->prefabIndex;
    data.vehiclePOSArr[i] = v.transform().position();
    data.vehicleROTArr[i] = worldAngles(v);
    co_await delay;
  }

  // Counted only after the vehicle steps, so barriers added in the meantime are included.
  const size_t count = barriers ? barriers->childCount() : 0;
  data.hurdlePrefabIndexArr.assign(count, 0);
  data.hurdlePOSArr.assign(count, Vec3{0, 0, 0});
  data.hurdleROTArr.assign(count, Vec3{0, 0, 0});
  data.hurdleSCLArr.assign(count, Vec3{1, 1, 1});
  for (size_t j = 0; j < count; ++j) {
    if (!barriers || j >= barriers->childCount() ||
        !barriers->child(j)->GetComponent<HurdleInfo>()) {
      stop("hurldesParentObj child " + std::to_string(j) + " went away during the capture");
      co_return;
    }
    const GameObject& b = *barriers->child(j);
    data.hurdlePrefabIndexArr[j] = b.GetComponent<HurdleInfo>()->prefabIndex;
    data.hurdlePOSArr[j] = b.transform().position();
    data.hurdleROTArr[j] = worldAngles(b);
    // Scale is the barrier's local one, unlike the world position and angles beside it.
    data.hurdleSCLArr[j] = b.transform().localScale;
    co_await delay;
  }

  co_await platform::NextFrame{};
  saveCompleted_ = true;
  platform::Debug::Log(kSaveCompletedLine);
}

platform::Sequence SpawnScriptableLevel::SetWaypointsInfo() {
  co_await platform::WaitForSeconds{kRouteCopyDelay};
  // The level state, container and asset are tested again, since any of them may have changed
  // during the wait.
  if (!_zazurirEvuLvl || !_zazurirEvuLvl->characters || !lvlData) co_return;
  platform::Ref<GameObject> characters = _zazurirEvuLvl->characters;
  // Cleared because routes are appended below; a second run would otherwise add to the old ones.
  lvlData->characterWPArr.clear();
  // The child count is read again on every pass, so the loop follows a container that changes
  // between steps.
  for (size_t i = 0; characters && i < characters->childCount(); ++i) {
    const CharacterInfo* info = characters->child(i)->GetComponent<CharacterInfo>();
    if (!info) {
      stop(childText("characters", i, *characters->child(i)) + " has no CharacterInfo");
      co_return;
    }
    // Appended in child order, which keeps route i with the pedestrian at index i as long as the
    // children stay the same.
    lvlData->characterWPArr.push_back(copyRoute(info->_waypointInfo));
    co_await delay;
  }
}
