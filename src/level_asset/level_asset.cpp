/*
 * Converts a grid level into the stored level asset and back, using one geometry built from the
 * game's lot and piece measures. AssetOf turns cells into world poses and derives the template
 * choices from the level's index, so they need no storage in the grid level. GridLevelOf rebuilds
 * the poses and lets the geometry place them on the grid again. The asset keeps its pieces in
 * parallel arrays, so entry i of each array in a group must describe the same piece.
 */
#include "level_asset/level_asset.h"

#include <algorithm>

#include "platform/time.h"
#include "puzzle_world/lot_grid.h"
#include "puzzle_world/piece_measures.h"

namespace level_asset {

using level_model::BarrierPose;
using level_model::GridLevel;
using level_model::LotGeometry;
using level_model::PedestrianPose;
using level_model::Vec3f;
using level_model::VehiclePose;
using level_model::WorldLayout;

namespace {

constexpr int kPedestrianTemplates = 2;

Vec3f toVec3f(platform::Vec3 v) {
  return {v.x, v.y, v.z};
}
platform::Vec3 toVec3(Vec3f v) {
  return {v.x, v.y, v.z};
}

// The two-cell template for a piece: mostly cars, every third a van, the
// pattern shifted by the level so that neighbouring levels differ.
int twoCellTemplate(int index, size_t piece) {
  // For level 4, piece 0 gives 4 % 3 = 1, a car, piece 1 gives 5 % 3 = 2, a van, and piece 2 gives
  // 0, a car again.
  return (index + static_cast<int>(piece)) % 3 == 2 ? lot_grid::kVan : lot_grid::kCar;
}

std::optional<int> vehicleTemplate(const GridLevel& level, size_t i, std::string& error) {
  // The car-out vehicle is tested first so that it never receives an ordinary template. If its
  // length differs from the car-out template's, it falls through to the error even when another
  // template would fit.
  if (static_cast<int>(i) == level.carOutVehicle) {
    if (level.vehicles[i].length == lot_grid::kVehicleCells[lot_grid::kCarOut])
      return lot_grid::kCarOut;
  } else if (level.vehicles[i].length == 2) {
    return twoCellTemplate(level.index, i);
  } else if (level.vehicles[i].length == lot_grid::kVehicleCells[lot_grid::kBus]) {
    return lot_grid::kBus;
  }
  error = "vehicle " + std::to_string(i) + ": no template is " +
          std::to_string(level.vehicles[i].length) + " cells long";
  return std::nullopt;
}

// Road barriers and traffic cones by turns, the pattern shifted by the level;
// either template is scaled to the square footprint.
void addBarrier(LevelData& asset, const BarrierPose& pose, int index, const LotGeometry& g) {
  const int templates = static_cast<int>(piece_measures::kBarrierBodies.size());
  // The number of barriers stored so far serves as this one's number, so the kind has to be worked
  // out before the push below. With two templates, level 3 starts with (3 + 0) % 2 = 1 and goes on
  // with 0.
  int kind = (index + static_cast<int>(asset.hurdlePrefabIndexArr.size())) % templates;
  const piece_measures::BoxSize& t = piece_measures::kBarrierBodies[kind];
  asset.hurdlePrefabIndexArr.push_back(kind);
  asset.hurdlePOSArr.push_back(toVec3(pose.position));
  asset.hurdleROTArr.push_back(toVec3(pose.eulerAngles));
  // The scale is the wanted side divided by the template's own. Kind 0 keeps a width scale of 1,
  // because its width is the footprint.
  asset.hurdleSCLArr.push_back({g.barrierFootprint / t.width, 1, g.barrierFootprint / t.length});
}

// The game's lot grid and piece measures, with the contact overshoot of
// its physics step, as the grid model needs them.
LotGeometry gameMeasures() {
  LotGeometry g;
  g.cellSize = lot_grid::kCellSize;
  g.vehicleHeight = lot_grid::kVehicleRootHeight;
  for (int kind = 0; kind < lot_grid::kVehicleKinds; ++kind) {
    const piece_measures::BoxSize& body = piece_measures::kVehicleBodies[kind];
    g.bodies.push_back({lot_grid::kVehicleCells[kind], body.length, body.width});
  }
  // A barrier keeps the road barrier's width and is stretched along its
  // facing to a square.
  g.barrierFootprint = piece_measures::kBarrierBodies[0].width;
  // A walker turns with its route.
  const piece_measures::BoxSize& walker = piece_measures::kPedestrianBody;
  // The larger side is taken so that the width holds whichever way the walker faces.
  g.pedestrianWidth = std::max(walker.width, walker.length);
  g.backOffDistance = piece_measures::kBackOffDistance;
  // Taken from a default Time rather than a running world, so the geometry needs no world to be
  // built.
  g.contactOvershoot = piece_measures::ContactOvershoot(platform::Time{}.fixedDeltaTime);
  g.exitZoneGap = lot_grid::kExitZoneGap;
  return g;
}

std::string gridSizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

// The position in kLots is the envPatchIndex, so reordering that table changes which lot a stored
// asset means. Width is matched to columns and height to rows; a lot turned by 90 degrees counts
// as another size.
int EnvironmentOf(int width, int height) {
  for (size_t i = 0; i < lot_grid::kLots.size(); ++i) {
    if (lot_grid::kLots[i].columns == width && lot_grid::kLots[i].rows == height)
      return static_cast<int>(i);
  }
  return -1;
}

std::optional<LotGeometry> GameGeometry(int width, int height) {
  if (EnvironmentOf(width, height) < 0) return std::nullopt;
  return gameMeasures().centredOn(width, height);
}

std::optional<LevelData> AssetOf(const GridLevel& level, std::string& error) {
  auto geometry = GameGeometry(level.width, level.height);
  if (!geometry) {
    error = "no environment has a " + gridSizeText(level.width, level.height) + " lot";
    return std::nullopt;
  }
  // A negative index counts as 0 here, because the remainders below would turn negative with it:
  // -1 % 10 is -1.
  const int index = level.index < 0 ? 0 : level.index;
  LevelData asset;
  asset.dataAlreadyStored = true;
  asset.gridSize = gridSizeText(level.width, level.height);
  asset.envPatchIndex = EnvironmentOf(level.width, level.height);
  // The last digit of the index, so level 153 gets variant 3.
  asset.envNum = index % 10;
  asset.hasCharactersInIt = !level.pedestrians.empty();
  asset.isCarOutLevel = level.carOutVehicle >= 0;
  asset.isBossLevel = level.isBossLevel;
  // A move budget on a level that is not a boss level is dropped and stored as 0.
  asset.totalMoves = level.isBossLevel ? level.totalMoves : 0;
  const WorldLayout layout = geometry->toWorld(level);
  for (size_t i = 0; i < layout.vehicles.size(); ++i) {
    // The template is chosen from vehicle i of the level and the pose from entry i of the layout,
    // so both must be in the same order.
    auto kind = vehicleTemplate(level, i, error);
    if (!kind) return std::nullopt;
    asset.vehiclePrefabIndexArr.push_back(*kind);
    asset.vehiclePOSArr.push_back(toVec3(layout.vehicles[i].position));
    asset.vehicleROTArr.push_back(toVec3(layout.vehicles[i].eulerAngles));
  }
  for (const BarrierPose& b : layout.barriers) addBarrier(asset, b, index, *geometry);
  for (size_t i = 0; i < layout.pedestrians.size(); ++i) {
    const PedestrianPose& p = layout.pedestrians[i];
    asset.characterPrefabIndexArr.push_back((index + static_cast<int>(i)) % kPedestrianTemplates);
    asset.characterPOSArr.push_back(toVec3(p.position));
    asset.characterROTArr.push_back(toVec3(p.eulerAngles));
    WaypointInfo route;
    route.waypointsCount = static_cast<int32_t>(p.routePositions.size());
    for (size_t k = 0; k < p.routePositions.size(); ++k) {
      route.waypointPOSArr.push_back(toVec3(p.routePositions[k]));
      // Read with the index of the positions, so a route needs one turn for each position.
      route.waypointROTArr.push_back(toVec3(p.routeEulerAngles[k]));
    }
    asset.characterWPArr.push_back(route);
  }
  return asset;
}

std::optional<GridLevel> GridLevelOf(const LevelData& asset, int index, std::string& error) {
  if (asset.envPatchIndex < 0 || asset.envPatchIndex >= static_cast<int>(lot_grid::kLots.size())) {
    error = "envPatchIndex " + std::to_string(asset.envPatchIndex) + " names no lot";
    return std::nullopt;
  }
  const lot_grid::LotSize lot = lot_grid::kLots[asset.envPatchIndex];
  // Dereferenced without a check: the size comes from kLots itself, so an environment is sure to
  // be found.
  const LotGeometry geometry = *GameGeometry(lot.columns, lot.rows);
  WorldLayout layout;
  for (size_t i = 0; i < asset.vehiclePrefabIndexArr.size(); ++i) {
    const int kind = asset.vehiclePrefabIndexArr[i];
    // The template number indexes the cell-length table below, so it is checked first.
    if (kind < 0 || kind >= lot_grid::kVehicleKinds) {
      error = "vehicle " + std::to_string(i) + ": template " + std::to_string(kind);
      return std::nullopt;
    }
    VehiclePose pose;
    pose.position = toVec3f(asset.vehiclePOSArr[i]);
    pose.eulerAngles = toVec3f(asset.vehicleROTArr[i]);
    pose.length = lot_grid::kVehicleCells[kind];
    // Both the level's flag and the template are needed; a car-out template on a level without the
    // flag becomes an ordinary vehicle.
    pose.carOut = asset.isCarOutLevel && kind == lot_grid::kCarOut;
    layout.vehicles.push_back(pose);
  }
  // Only position and turn are read. Template and scale are left out, as AssetOf derives both anew
  // from the index and the measures.
  for (size_t i = 0; i < asset.hurdlePOSArr.size(); ++i) {
    BarrierPose pose;
    pose.position = toVec3f(asset.hurdlePOSArr[i]);
    pose.eulerAngles = toVec3f(asset.hurdleROTArr[i]);
    layout.barriers.push_back(pose);
  }
  for (size_t i = 0; i < asset.characterPOSArr.size(); ++i) {
    PedestrianPose pose;
    pose.position = toVec3f(asset.characterPOSArr[i]);
    pose.eulerAngles = toVec3f(asset.characterROTArr[i]);
    // A walker without a route entry keeps an empty route. The lengths of the arrays decide here,
    // not waypointsCount.
    if (i < asset.characterWPArr.size()) {
      for (const platform::Vec3& p : asset.characterWPArr[i].waypointPOSArr)
        pose.routePositions.push_back(toVec3f(p));
      for (const platform::Vec3& r : asset.characterWPArr[i].waypointROTArr)
        pose.routeEulerAngles.push_back(toVec3f(r));
    }
    layout.pedestrians.push_back(pose);
  }
  auto level = geometry.fromWorld(layout, lot.columns, lot.rows, error);
  if (!level) return std::nullopt;
  // The asset does not carry its own index, so the caller's is set here; AssetOf needs it to pick
  // the same templates again.
  level->index = index;
  level->isBossLevel = asset.isBossLevel;
  level->totalMoves = asset.totalMoves;
  return level;
}

}  // namespace level_asset
