/*
 * Builds a puzzle level in the scene from its stored asset, one function per step, with the caller
 * free to wait between steps. The `LevelBuild` passed along carries the asset copy, the lot
 * objects and the error text from one step to the next. `ChooseAsset` has to run first: it fills
 * the builder's references and checks the template indices that later steps use without testing
 * them again. `FindLotObjects` has to precede `SpawnVehicle`, and the vehicles have to stand
 * before `StartTutorial` picks its three. A step that returns false has put its reason in
 * `build.error`, which `Fail` shows and reports; `HandOver` ends a build that succeeded.
 */
#include "puzzle_world/level_build.h"

#include <memory>

#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "progress/game_manager.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle/tutorial.h"
#include "puzzle_world/level_contents.h"
#include "puzzle_world/level_generation.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"

namespace level_build {
namespace {

using platform::GameObject;
using platform::ObjectTemplate;

// Child of an environment variant shown on boss and on car-out levels.
constexpr size_t kBossPiece = 0;
constexpr size_t kCarOutPiece = 1;
// The authored asset index the rule starts from for challenges: c + 149.
constexpr int kChallengeOffset = LevelAssetList::kFirstChallengeIndex - 1;

// Returns false in every case, so a step can store its reason and stop in one return statement.
bool fail(LevelBuild& build, std::string error) {
  build.error = std::move(error);
  return false;
}

std::string where(const LevelGeneration& builder) {
  return builder.scrLevelsArr ? builder.scrLevelsArr->PathOf(builder.levelNum)
                              : LevelAssetList::FileName(builder.levelNum);
}

// Every template index of `list` (field `field`) names a template.
bool checkIndices(LevelGeneration& builder, LevelBuild& build, const std::vector<int32_t>& indices,
                  const std::vector<ObjectTemplate>& templates, const char* field) {
  for (size_t i = 0; i < indices.size(); ++i) {
    const int32_t t = indices[i];
    // The range test comes before the lookup, so a negative or too large index never reaches the
    // list. With 12 templates, 0 to 11 pass and 12 fails; an empty slot inside the range fails
    // too.
    if (t < 0 || t >= static_cast<int32_t>(templates.size()) || !templates[t])
      return fail(build, where(builder) + ": field \"" + field + "[" + std::to_string(i) +
                             "]\": template index " + std::to_string(t) + " is not one of the " +
                             std::to_string(templates.size()) + " templates");
  }
  // An empty index list also ends here, so a level without barriers or pedestrians is valid.
  return true;
}

bool checkAsset(LevelGeneration& builder, LevelBuild& build) {
  const LevelData& a = build.asset;
  const std::string file = where(builder);
  if (a.envPatchIndex < 0 ||
      a.envPatchIndex >= static_cast<int32_t>(builder.patchPrefabsArr.size()) ||
      !builder.patchPrefabsArr[a.envPatchIndex])
    return fail(build, file + ": field \"envPatchIndex\": " + std::to_string(a.envPatchIndex) +
                           " is not one of the " + std::to_string(builder.patchPrefabsArr.size()) +
                           " environment templates");
  // The anchors are a separate list that may be shorter than the template list, so the same index
  // is tested again here.
  if (a.envPatchIndex >= static_cast<int32_t>(builder.camTransformsArr.size()) ||
      !builder.camTransformsArr[a.envPatchIndex])
    return fail(build, file + ": field \"envPatchIndex\": no camera anchor " +
                           std::to_string(a.envPatchIndex));
  // This tests only the fixed range. Whether the template really has that many children is known
  // once it is instantiated, and `PlaceEnvironment` tests it then.
  if (a.envNum < 0 || a.envNum >= kEnvironmentVariants)
    return fail(build, file + ": field \"envNum\": " + std::to_string(a.envNum) +
                           " is not an environment variant 0 to 9");
  // The chain stops at the first failure, so `build.error` describes that one.
  // `CheckLevelContents` writes the error itself and runs last, on indices already known to name
  // templates.
  return checkIndices(builder, build, a.vehiclePrefabIndexArr, builder.vehiclePrefabsArr,
                      "vehiclePrefabIndexArr") &&
         checkIndices(builder, build, a.hurdlePrefabIndexArr, builder.hurdlesPrefabsArr,
                      "hurdlePrefabIndexArr") &&
         checkIndices(builder, build, a.characterPrefabIndexArr, builder.characterPrefabsArr,
                      "characterPrefabIndexArr") &&
         CheckLevelContents(a, file, build.error);
}

// The direction flag of a placement angle; flags are only ever set.
void setDirectionFlag(MovementScript& m, platform::Vec3 euler) {
  switch (AxisFromPlacement(euler)) {
    case VehicleAxis::PositiveZ:
      m.forwardAlongPositiveZ = true;
      break;
    case VehicleAxis::NegativeZ:
      m.forwardAlongNegativeZ = true;
      break;
    case VehicleAxis::PositiveX:
      m.forwardAlongPositiveX = true;
      break;
    case VehicleAxis::NegativeX:
      m.forwardAlongNegativeX = true;
      break;
    // An angle that matches no axis is not an error: the vehicle is still placed, with the flags
    // its template brought.
    case VehicleAxis::None:
      break;
  }
}

// Serves both walker classes, which share no base here; all it needs is a `waypoints` list that
// takes object pointers. A false result means nothing was changed.
template <class Walker>
bool giveRoute(GameObject& pedestrian, Walker& walker, const WaypointInfo& route,
               platform::World& world) {
  if (pedestrian.childCount() < 2) return false;
  GameObject* holder = pedestrian.child(1);
  // Drops any points the template came with, so the list ends up holding this route alone.
  walker.waypoints.clear();
  // The count is trusted against the two arrays, which must hold at least that many entries, as
  // the asset reader demands. A count of 0 leaves the walker an empty route and still succeeds.
  for (int32_t e = 0; e < route.waypointsCount; ++e) {
    GameObject* point = world.CreateObject(puzzle_tags::kWaypointPrefix + std::to_string(e));
    point->transform().setPosition(route.waypointPOSArr[e]);
    point->transform().setRotation(platform::QuatFromEuler(route.waypointROTArr[e]));
    point->SetParent(holder, true);
    walker.waypoints.emplace_back(point);
  }
  return true;
}

}  // namespace

bool ChooseAsset(LevelGeneration& builder, LevelBuild& build) {
  // A fresh report replaces the last one at once, so an earlier failure is not taken for this
  // build's, and the index reads -1 until `HandOver`.
  builder.world().setShared(std::make_shared<LevelBuildReport>());
  builder._gameplayHandler = GameplayHandler::instance(builder.world());
  builder._levelFunctionality = LevelFunctionality::instance(builder.world());
  // The level state is required, while the session controller may be null: the later steps test
  // for it.
  if (!builder._levelFunctionality) return fail(build, "no level state is registered");
  if (!builder.scrLevelsArr) return fail(build, "the builder has no level asset list");
  LevelAssetList& assets = *builder.scrLevelsArr;
  const GameManager& session = GameManager::Instance(builder.world());
  if (session.isChallangeLevel) {
    // Challenge 1 gives 1 + 149 = 150, challenge 10 gives 159.
    builder.levelNum = session.CurrentChallangeLevel + kChallengeOffset;
  } else {
    // The asset at the authored index is read first because its car-out flag decides whether the
    // player's progress applies. It must therefore be usable even when another index gets built.
    const LevelData* authored = assets.get(builder.levelNum, build.error);
    if (!authored) return false;
    SaveData* save = SaveData::Instance(builder.world());
    // Saved levels count from 1 and assets from 0, so level 8 builds index 7. A car-out level, or
    // a run without save data, keeps the authored index.
    if (!authored->isCarOutLevel && save) builder.levelNum = save->ParkingLevel - 1;
  }
  const LevelData* asset = assets.get(builder.levelNum, build.error);
  if (!asset) return false;
  // A copy, so replacing the list's record during the build's waits cannot change the level
  // halfway.
  build.asset = *asset;
  return checkAsset(builder, build);
}

bool PlaceEnvironment(LevelGeneration& builder, LevelBuild& build) {
  const LevelData& a = build.asset;
  GameplayHandler* gh = builder._gameplayHandler.get();
  if (gh && gh->levelCam) {
    const platform::Transform& anchor = builder.camTransformsArr[a.envPatchIndex]->transform();
    gh->levelCam->transform().setPosition(anchor.position());
    gh->levelCam->transform().setRotation(platform::QuatFromEuler(anchor.eulerAngles()));
    gh->levelCam->SetActive(true);
  }
  const platform::Transform& self = builder.transform();
  GameObject* env = builder.world().Instantiate(builder.patchPrefabsArr[a.envPatchIndex],
                                                self.position(), self.rotation());
  if (!env)
    return fail(build,
                "environment template " + std::to_string(a.envPatchIndex) + " built nothing");
  builder._levelFunctionality->envGO = env;
  // Variant 9 needs at least 10 children. The cast cannot wrap, as `checkAsset` has refused
  // negative numbers.
  if (env->childCount() <= static_cast<size_t>(a.envNum))
    return fail(build, "environment template " + std::to_string(a.envPatchIndex) +
                           " has no variant " + std::to_string(a.envNum));
  // Only the first ten children are variants; later ones stay as they are.
  for (size_t i = 0; i < static_cast<size_t>(kEnvironmentVariants) && i < env->childCount(); ++i) {
    // With variant 3 of 12 children, child 3 is shown, 0 to 2 and 4 to 9 are destroyed, 10 and 11
    // stay. The loop and the lookup after it go by index, so destroyed children must keep their
    // places until this function returns.
    if (static_cast<int32_t>(i) == a.envNum)
      env->child(i)->SetActive(true);
    else
      builder.world().Destroy(env->child(i));
  }
  GameObject* kept = env->child(a.envNum);
  // Car-out wins when an asset sets both flags. A variant without the wanted piece is shown as it
  // is, with no error.
  const size_t piece = a.isCarOutLevel ? kCarOutPiece : kBossPiece;
  if ((a.isCarOutLevel || a.isBossLevel) && piece < kept->childCount())
    kept->child(piece)->SetActive(true);
  return true;
}

bool FindLotObjects(LevelGeneration& builder, LevelBuild& build) {
  build.walls = builder.world().Find(puzzle_tags::kParkingWalls);
  build.path = builder.world().Find(puzzle_tags::kLevelPath);
  for (auto [object, name] : {std::pair{build.walls.get(), puzzle_tags::kParkingWalls},
                              std::pair{build.path.get(), puzzle_tags::kLevelPath}}) {
    if (!object) return fail(build, std::string("no active scene object \"") + name + "\"");
    // More than four children are accepted; `SpawnVehicle` uses only the first four.
    if (object->childCount() < kLotObjectChildren)
      return fail(build, std::string("scene object \"") + name + "\" has " +
                             std::to_string(object->childCount()) + " children, needs 4");
  }
  return true;
}

bool SpawnVehicle(LevelGeneration& builder, LevelBuild& build, size_t i) {
  const LevelData& a = build.asset;
  // Tested for each vehicle, since the waits between vehicles give the scene time to destroy
  // either object.
  if (!build.walls || !build.path) return fail(build, "the lot walls or the exit route are gone");
  GameObject* vehicle =
      builder.world().Instantiate(builder.vehiclePrefabsArr[a.vehiclePrefabIndexArr[i]],
                                  a.vehiclePOSArr[i], platform::QuatFromEuler(a.vehicleROTArr[i]));
  if (!vehicle)
    return fail(
        build, "vehicle template " + std::to_string(a.vehiclePrefabIndexArr[i]) + " built nothing");
  // A template without this component is still placed, and it still counts in `totalVehicles`.
  if (auto* m = vehicle->GetComponent<MovementScript>()) {
    m->isWaiting = false;
    setDirectionFlag(*m, a.vehicleROTArr[i]);
    for (size_t k = 0; k < kLotObjectChildren; ++k) {
      // Child order matters: child k of the walls and of the route goes to slot k, the same for
      // every vehicle.
      m->parkingWalls[k] = build.walls->child(k);
      m->waypointsArr[k] = build.path->child(k);
    }
  }
  vehicle->SetParent(builder.vehiclesContainerGO.get(), true);
  // Comes last, so a vehicle that was inactive until now wakes with its flags, walls, route and
  // parent in place.
  vehicle->SetActive(true);
  return true;
}

// The first level's hands follow this many vehicles.
constexpr size_t kTutorialVehicles = 3;

void StartTutorial(LevelGeneration& builder) {
  // Index 0 is regular level 1. `levelNum` here is the index `ChooseAsset` settled on, not the
  // authored one.
  if (builder.levelNum != 0 || !builder.tutorialPrefab) return;
  const platform::Transform& self = builder.transform();
  builder.world().Instantiate(builder.tutorialPrefab, self.position(), self.rotation());
  Tutorial* tutorial = Tutorial::instance(builder.world());
  GameObject* vehicles = builder.vehiclesContainerGO.get();
  // A missing tutorial or container ends this step quietly; the build goes on without the hands.
  if (!tutorial || !vehicles) return;
  // The hands follow the first three vehicles, in this order.
  for (size_t i = 0; i < kTutorialVehicles && i < vehicles->childCount(); ++i)
    tutorial->AddCar(vehicles->child(i));
  // Started after the vehicles are added, so the hands have their targets. It runs on the tutorial
  // because the builder removes itself soon after the build.
  tutorial->StartCoroutine(tutorial->StartFunction());
}

void SpawnBarriers(LevelGeneration& builder, LevelBuild& build) {
  const LevelData& a = build.asset;
  for (size_t j = 0; j < a.hurdlePrefabIndexArr.size(); ++j) {
    GameObject* barrier =
        builder.world().Instantiate(builder.hurdlesPrefabsArr[a.hurdlePrefabIndexArr[j]],
                                    a.hurdlePOSArr[j], platform::QuatFromEuler(a.hurdleROTArr[j]));
    // A barrier that built nothing is skipped, whereas a missing vehicle stops the build.
    if (!barrier) continue;
    barrier->transform().localScale = a.hurdleSCLArr[j];
    barrier->SetParent(builder.hurdlesContainerGO.get(), true);
  }
}

bool SpawnPedestrians(LevelGeneration& builder, LevelBuild& build) {
  const LevelData& a = build.asset;
  for (size_t j = 0; j < a.characterPrefabIndexArr.size(); ++j) {
    GameObject* pedestrian = builder.world().Instantiate(
        builder.characterPrefabsArr[a.characterPrefabIndexArr[j]], a.characterPOSArr[j],
        platform::QuatFromEuler(a.characterROTArr[j]));
    if (!pedestrian) continue;
    GameObject* body = pedestrian->childCount() > 0 ? pedestrian->child(0) : nullptr;
    auto* walker = body ? body->GetComponent<Waypoints>() : nullptr;
    // `Waypoints` is preferred, and `Waypoints1` is looked for only without it. A body with
    // neither needs no route and no child 1.
    auto* walker1 = body && !walker ? body->GetComponent<Waypoints1>() : nullptr;
    if (walker || walker1) {
      // Routes are matched by position: pedestrian j takes route j, so pedestrians without a
      // walker use up an entry too.
      if (j >= a.characterWPArr.size())
        return fail(build, where(builder) + ": field \"characterWPArr\": no route for pedestrian " +
                               std::to_string(j) + " (" + std::to_string(a.characterWPArr.size()) +
                               " routes)");
      const bool given =
          walker ? giveRoute(*pedestrian, *walker, a.characterWPArr[j], builder.world())
                 : giveRoute(*pedestrian, *walker1, a.characterWPArr[j], builder.world());
      if (!given)
        return fail(build, "pedestrian template " + std::to_string(a.characterPrefabIndexArr[j]) +
                               " has no child 1 for its route");
    }
    pedestrian->SetParent(builder.charactersContainerGO.get(), true);
  }
  return true;
}

void HandOver(LevelGeneration& builder, LevelBuild& build) {
  const LevelData& a = build.asset;
  LevelFunctionality* level = builder._levelFunctionality.get();
  GameplayHandler* gh = builder._gameplayHandler.get();
  if (level) {
    level->totalVehicles = static_cast<int>(a.vehiclePrefabIndexArr.size());
    level->totalMoves = a.totalMoves;
    level->isBossLevel = a.isBossLevel;
    // Without pedestrians the level state keeps whatever reference it had.
    if (a.hasCharactersInIt) level->characters = builder.charactersContainerGO;
  }
  if (level && level->isBossLevel && gh && gh->movesText) {
    if (GameObject* counter = gh->movesText->gameObject().parent()) counter->SetActive(true);
    gh->movesText->text = std::to_string(level->totalMoves);
  }
  if (gh) {
    if (gh->LoadingScreen) gh->LoadingScreen->SetActive(false);
    gh->swipingEnabled = true;
    gh->popupCheckerAfterLevelGenerated();
  }
  if (level) level->PowerUpBtnsActivation();
  // Stepping was off during the build, so no body could move before the whole level stood.
  platform::Physics::SetAutoSimulation(builder.world(), true);
  // Written last: once a watcher sees an index other than -1, the level has been handed over.
  if (auto report = builder.world().shared<LevelBuildReport>())
    report->assetIndex = builder.levelNum;
}

void Fail(LevelGeneration& builder, const LevelBuild& build) {
  platform::Debug::LogError("level not built: " + build.error);
  // Only the failure text is given, so `assetIndex` stays at -1.
  builder.world().setShared(std::make_shared<LevelBuildReport>(LevelBuildReport{build.error}));
  // Stepping is switched back on here as well, so a failed build does not leave the world's
  // physics stopped.
  platform::Physics::SetAutoSimulation(builder.world(), true);
  GameplayHandler* gh = builder._gameplayHandler.get();
  // The builder's reference can be empty, so the controller is looked up once more before giving
  // up on the message.
  if (!gh) gh = GameplayHandler::instance(builder.world());
  if (!gh || !gh->LoadingScreen) return;
  gh->LoadingScreen->SetActive(true);
  if (GameObject* label = gh->LoadingScreen->findChild(kLoadingErrorLabel)) {
    label->SetActive(true);
    // The player sees this fixed text; the detailed reason goes to the log and the report.
    if (auto* text = label->GetComponent<platform::Text>()) text->text = kLevelLoadFailedMessage;
  }
}

}  // namespace level_build
