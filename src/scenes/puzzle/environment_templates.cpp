#include "scenes/puzzle/environment_templates.h"

#include <array>
#include <cmath>
#include <string>

#include "content/game_looks.h"
#include "content/look_names.h"
#include "platform/animator.h"
#include "platform/physics/physics.h"
#include "platform/world.h"
#include "puzzle_world/puzzle_tags.h"
#include "scenes/puzzle/template_parts.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using platform::World;
using template_parts::AddBox;
using template_parts::Marker;
using template_parts::MeshChild;

constexpr int kVariants = 10;
// Height of the trigger volumes, metres (they span every vehicle).
constexpr float kTriggerHeight = 4;
// The exit barrier stands this far north of the +z road lane, metres.
constexpr float kArmBeyondRoad = 4;
constexpr float kRoadWidth = 5;
// Camera: pitch in degrees, and a margin around the framed area in metres.
// Nearly straight down, and from far enough away that the view's rays
// lean little, so that no vehicle hides the roof of its neighbour, not even
// a car behind a bus (the camera test checks every shipped level).
constexpr float kCameraPitch = 78;
constexpr float kFrameMargin = 1.0f;
// On a 540 x 960 screen.
constexpr float kFieldOfView = kLevelCameraFieldOfView;
constexpr float kAspect = 540.0f / 960.0f;
constexpr float kScreenHeight = 960;
// The ring keeps this far clear of the HUD's band edges, screen pixels.
constexpr float kBandGap = 6;
// The exit barrier's boom shows whole, metres north of its line.
constexpr float kArmMargin = 0.5f;

// Each variant has its own ground and scenery colours.
const std::array<Color, kVariants> kGroundColors{{{0.36f, 0.6f, 0.3f, 1},
                                                  {0.42f, 0.62f, 0.32f, 1},
                                                  {0.7f, 0.65f, 0.5f, 1},
                                                  {0.85f, 0.85f, 0.9f, 1},
                                                  {0.32f, 0.52f, 0.36f, 1},
                                                  {0.6f, 0.55f, 0.4f, 1},
                                                  {0.45f, 0.58f, 0.28f, 1},
                                                  {0.8f, 0.72f, 0.55f, 1},
                                                  {0.5f, 0.65f, 0.45f, 1},
                                                  {0.4f, 0.45f, 0.5f, 1}}};

void trigger(World& world, GameObject* parent, const std::string& name, const char* tag, Vec3 at,
             Vec3 size) {
  GameObject* o = Marker(world, parent, name, at);
  o->tag = tag;
  AddBox(*o, size, {0, 0, 0}, true);
}

void addWalls(World& world, GameObject* variant, const LotFrame& f) {
  GameObject* walls = world.CreateObject(puzzle_tags::kParkingWalls, variant);
  const Color curb{0.8f, 0.8f, 0.75f, 1};
  const float spanX = 2 * f.wallX, spanZ = 2 * f.wallZ;
  // In this order: +z, -z, -x, +x sides. Curbs only: vehicles drive over them.
  MeshChild(world, walls, "WallPosZ", platform::Meshes::kBox, {spanX, 0.2f, 0.3f}, curb,
            {0, 0, f.wallZ});
  MeshChild(world, walls, "WallNegZ", platform::Meshes::kBox, {spanX, 0.2f, 0.3f}, curb,
            {0, 0, -f.wallZ});
  MeshChild(world, walls, "WallNegX", platform::Meshes::kBox, {0.3f, 0.2f, spanZ}, curb,
            {-f.wallX, 0, 0});
  MeshChild(world, walls, "WallPosX", platform::Meshes::kBox, {0.3f, 0.2f, spanZ}, curb,
            {f.wallX, 0, 0});
}

void addRoute(World& world, GameObject* variant, const LotFrame& f) {
  GameObject* path = world.CreateObject(puzzle_tags::kLevelPath, variant);
  const float y = lot_grid::kVehicleRootHeight;
  // Each point faces the way a vehicle drives towards it.
  Marker(world, path, "P0", {f.roadX, y, f.roadZ}, {0, 90, 0});
  Marker(world, path, "P1", {f.roadX, y, -f.roadZ}, {0, 180, 0});
  Marker(world, path, "P2", {-f.roadX, y, -f.roadZ}, {0, 270, 0});
  Marker(world, path, "P3", {-f.roadX, y, f.endZ}, {0, 0, 0});
}

void addZones(World& world, GameObject* variant, const LotFrame& f) {
  const float edge = lot_grid::kBoundaryDepth;
  // The zone runs from just beyond a closed exit's reach to the walls.
  const float gap = lot_grid::kExitZoneGap, zone = lot_grid::kExitZoneDepth - gap;
  const float y = kTriggerHeight / 2 - 0.5f;
  GameObject* exitZone = world.CreateObject("ExitZone", variant);
  const float zoneW = 2 * f.wallX, zoneD = 2 * f.wallZ;
  const float alongZ = f.halfDepth + gap + zone / 2, alongX = f.halfWidth + gap + zone / 2;
  trigger(world, exitZone, "ZonePosZ", puzzle_tags::kParkingTag, {0, y, alongZ},
          {zoneW, kTriggerHeight, zone});
  trigger(world, exitZone, "ZoneNegZ", puzzle_tags::kParkingTag, {0, y, -alongZ},
          {zoneW, kTriggerHeight, zone});
  trigger(world, exitZone, "ZoneNegX", puzzle_tags::kParkingTag, {-alongX, y, 0},
          {zone, kTriggerHeight, zoneD});
  trigger(world, exitZone, "ZonePosX", puzzle_tags::kParkingTag, {alongX, y, 0},
          {zone, kTriggerHeight, zoneD});
  GameObject* boundary = world.CreateObject("Boundary", variant);
  const float bW = zoneW + 2 * edge, bD = zoneD + 2 * edge;
  trigger(world, boundary, "EdgePosZ", puzzle_tags::kBoundaries, {0, y, f.wallZ + edge / 2},
          {bW, kTriggerHeight, edge});
  trigger(world, boundary, "EdgeNegZ", puzzle_tags::kBoundaries, {0, y, -f.wallZ - edge / 2},
          {bW, kTriggerHeight, edge});
  trigger(world, boundary, "EdgeNegX", puzzle_tags::kBoundaries, {-f.wallX - edge / 2, y, 0},
          {edge, kTriggerHeight, bD});
  trigger(world, boundary, "EdgePosX", puzzle_tags::kBoundaries, {f.wallX + edge / 2, y, 0},
          {edge, kTriggerHeight, bD});
}

void addExitBarrier(World& world, GameObject* variant, const LotFrame& f) {
  const float y = kTriggerHeight / 2 - 0.5f;
  // The gate lifts while a vehicle is within 3 m of the arm.
  GameObject* gate = Marker(world, variant, "ExitGate", {-f.roadX, y, f.armZ});
  gate->tag = puzzle_tags::kParking;
  AddBox(*gate, {kRoadWidth, kTriggerHeight, 6}, {0, 0, 0}, true);
  gate->AddComponent<platform::Animator>();
  MeshChild(world, gate, "Boom", content::Look(world, look_names::kGate),
            {kRoadWidth, 0.15f, 0.15f}, {0.95f, 0.95f, 0.95f, 1}, {0, 1.2f - y, 0});
  trigger(world, variant, "ExitArm", puzzle_tags::kParkingArm, {-f.roadX, y, f.armZ},
          {kRoadWidth, kTriggerHeight, 0.5f});
}

// A stretch of road with its lines, `length` metres along x (`alongX`) or z.
void roadPiece(World& world, GameObject* road, const std::string& name, Vec3 at, float length,
               bool alongX) {
  GameObject* piece = MeshChild(world, road, name, content::Look(world, look_names::kRoad),
                                {kRoadWidth, 0.02f, length}, Color::white(), at);
  if (alongX) piece->transform().setLocalEulerAngles({0, 90, 0});
}

void addRoad(World& world, GameObject* variant, const LotFrame& f) {
  GameObject* road = world.CreateObject("Road", variant);
  // The roads across x run corner to corner; those along z between them, so
  // that no two pieces' lines cross.
  const float lenX = 2 * f.roadX + kRoadWidth, lenZ = 2 * f.roadZ - kRoadWidth;
  roadPiece(world, road, "RoadPosZ", {0, 0.01f, f.roadZ}, lenX, true);
  roadPiece(world, road, "RoadNegZ", {0, 0.01f, -f.roadZ}, lenX, true);
  roadPiece(world, road, "RoadPosX", {f.roadX, 0.01f, 0}, lenZ, false);
  roadPiece(world, road, "RoadNegX", {-f.roadX, 0.01f, 0}, lenZ, false);
  const float exitFrom = f.roadZ + kRoadWidth / 2, exitLen = f.endZ - exitFrom;
  roadPiece(world, road, "ExitRoad", {-f.roadX, 0.01f, exitFrom + exitLen / 2}, exitLen, false);
  // The parking area: its cells (the lanes) lined, the exit zone round them.
  MeshChild(world, road, "ParkingArea",
            content::LotLook(world, lot_grid::kCellSize, lot_grid::kExitZoneDepth),
            {2 * f.wallX, 0.02f, 2 * f.wallZ}, Color::white(), {0, 0.015f, 0});
}

void addPieces(World& world, GameObject* variant, const LotFrame& f, int v) {
  // Child 0: banners of a boss level; child 1: the hospital and the police
  // station a car-out vehicle is called to.
  GameObject* boss = world.CreateObject("BossPieces", variant);
  for (int side = -1; side <= 1; side += 2)
    MeshChild(world, boss, side < 0 ? "BannerWest" : "BannerEast", platform::Meshes::kBox,
              {0.3f, 4, 3}, {0.8f, 0.1f, 0.1f, 1}, {side * (f.roadX + 5), 2, 0});
  boss->SetActive(false);
  GameObject* carOut = world.CreateObject("CarOutPieces", variant);
  MeshChild(world, carOut, "Hospital", platform::Meshes::kBox, {8, 6, 6}, Color::white(),
            {-f.roadX - 9, 3, f.armZ + 4});
  MeshChild(world, carOut, "PoliceStation", platform::Meshes::kBox, {7, 5, 6},
            {0.2f, 0.3f, 0.6f, 1}, {f.roadX + 8, 2.5f, f.roadZ + 6});
  carOut->SetActive(false);
  GameObject* ground = world.CreateObject("Ground", variant);
  const Vec3 groundSize{2 * f.roadX + 40, 0.2f, 2 * f.endZ + 40};
  AddBox(*ground, groundSize, {0, -0.1f, 0});
  auto* r = ground->AddComponent<platform::MeshRenderer>();
  r->mesh = platform::Meshes::kPlane;
  r->size = {groundSize.x, 0.01f, groundSize.z};
  r->color = kGroundColors[v];
  GameObject* scenery = world.CreateObject("Scenery", variant);
  // A row of trees east of the lot whose spacing differs per variant.
  for (int t = 0; t < 4; ++t)
    MeshChild(world, scenery, "Tree" + std::to_string(t), content::Look(world, look_names::kCone),
              {2, 4, 2}, {0.15f, 0.45f + 0.03f * v, 0.2f, 1},
              {f.roadX + 6 + (v % 3), 2, -f.roadZ + t * (2 * f.roadZ) / 3});
}

GameObject* variant(World& world, GameObject* root, const LotFrame& f, int v) {
  GameObject* o = world.CreateObject("Variant" + std::to_string(v), root);
  addPieces(world, o, f, v);
  addWalls(world, o, f);
  addRoute(world, o, f);
  addZones(world, o, f);
  addExitBarrier(world, o, f);
  addRoad(world, o, f);
  o->SetActive(false);
  return o;
}

GameObject* environment(World& world, int lotIndex) {
  const LotFrame f = FrameOf(lot_grid::kLots[lotIndex]);
  GameObject* root = world.CreateObject("Environment" + std::to_string(lotIndex));
  for (int v = 0; v < kVariants; ++v) variant(world, root, f, v);
  GameObject* around = world.CreateObject("Surroundings", root);
  MeshChild(world, around, "Hills", platform::Meshes::kBox, {2 * f.roadX + 80, 6, 4},
            {0.3f, 0.5f, 0.3f, 1}, {0, 3, f.endZ + 20});
  return root;
}

}  // namespace

LotFrame FrameOf(lot_grid::LotSize lot) {
  LotFrame f{};
  f.halfWidth = lot_grid::HalfWidth(lot);
  f.halfDepth = lot_grid::HalfDepth(lot);
  f.wallX = f.halfWidth + lot_grid::kExitZoneDepth;
  f.wallZ = f.halfDepth + lot_grid::kExitZoneDepth;
  f.roadX = f.wallX + lot_grid::kRoadOffset;
  f.roadZ = f.wallZ + lot_grid::kRoadOffset;
  f.armZ = f.roadZ + kArmBeyondRoad;
  f.endZ = f.roadZ + lot_grid::kExitRoadLength;
  return f;
}

namespace {

// Where ground at `z` metres (north) shows on the screen, -1 bottom to +1
// top, for a camera at the pitch looking at (0, 0, lookZ) from `distance`.
float screenY(float z, float lookZ, float distance) {
  const float pitch = kCameraPitch * platform::kDegToRad;
  const float tanV = std::tan(kFieldOfView / 2 * platform::kDegToRad);
  const float along = z - lookZ;
  return along * std::sin(pitch) / ((along * std::cos(pitch) + distance) * tanV);
}

// The point the camera looks at, north of the lot's centre, that puts
// ground from `southZ` to `northZ` in the middle of the band [low, high].
float lookZFor(float southZ, float northZ, float distance, float low, float high) {
  float south = southZ - (northZ - southZ), north = northZ + (northZ - southZ);
  for (int i = 0; i < 60; ++i) {
    const float mid = (south + north) / 2;
    const float centre = (screenY(southZ, mid, distance) + screenY(northZ, mid, distance)) / 2;
    // Looking further north moves the picture down.
    (centre > (low + high) / 2 ? south : north) = mid;
  }
  return (south + north) / 2;
}

}  // namespace

CameraPose LotCameraPose(lot_grid::LotSize lot, float topPixels, float bottomPixels) {
  const LotFrame f = FrameOf(lot);
  // Frame the road ring: wide enough for its width at the lot's centre, and
  // its depth, from the outer edge of the south road up to the exit barrier
  // (where a vehicle counts as gone), within the band the HUD leaves, so
  // that no vehicle on its way out passes under the HUD's buttons.
  const float halfW = f.roadX + kRoadWidth / 2 + kFrameMargin;
  const float southZ = -f.roadZ - kRoadWidth / 2, northZ = f.armZ + kArmMargin;
  const float low = -1 + 2 * (bottomPixels + kBandGap) / kScreenHeight;
  const float high = 1 - 2 * (topPixels + kBandGap) / kScreenHeight;
  const float tanV = std::tan(kFieldOfView / 2 * platform::kDegToRad);
  const float tanH = tanV * kAspect;
  const float pitch = kCameraPitch * platform::kDegToRad;
  // Pulled back until the ring fits the band's height and the screen's width.
  float distance = halfW / tanH, lookZ = 0;
  for (int i = 0; i < 200; ++i) {
    lookZ = lookZFor(southZ, northZ, distance, low, high);
    const bool deep =
        screenY(southZ, lookZ, distance) < low || screenY(northZ, lookZ, distance) > high;
    const bool wide = halfW > (distance - lookZ * std::cos(pitch)) * tanH;
    if (!deep && !wide) break;
    distance *= 1.01f;
  }
  const Vec3 forward{0, -std::sin(pitch), std::cos(pitch)};
  return {Vec3{0, 0, lookZ} - forward * distance, {kCameraPitch, 0, 0}};
}

std::vector<platform::ObjectTemplate> PuzzleEnvironmentTemplates() {
  std::vector<platform::ObjectTemplate> list;
  for (int i = 0; i < static_cast<int>(lot_grid::kLots.size()); ++i)
    list.push_back(
        {"Environment" + std::to_string(i), [i](World& world) { return environment(world, i); }});
  return list;
}
